#include "app/command/command_signatures.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "app/command/dispatcher.hpp"

namespace bt {
namespace {

TEST(CommandSignatures, NamesAreUniqueAndReadByTheInterfaceGenerator) {
    // The interface's command client is written from this table by a line pattern that takes names
    // of lower-case letters and underscores only; any other name would be left out of the client.
    std::set<std::string_view> names;
    for (const auto& signature : command_signatures()) {
        EXPECT_TRUE(names.insert(signature.name).second) << signature.name << " is in the table twice";
        EXPECT_FALSE(signature.name.empty());
        EXPECT_TRUE(std::all_of(signature.name.begin(), signature.name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || c == '_';
        })) << signature.name;
        std::set<std::string_view> keys(signature.keys.begin(), signature.keys.end());
        EXPECT_EQ(keys.size(), signature.keys.size()) << signature.name << " names a key twice";
        EXPECT_EQ(find_command_signature(signature.name), &signature);
    }
    EXPECT_EQ(find_command_signature("no_such_command"), nullptr);
}

TEST(CommandSignatures, OnlyCoachEffectsRunsOnTheCallersThread) {
    // Everything else goes to the worker pool; coach_effects answers while the session is busy.
    for (const auto& signature : command_signatures()) {
        EXPECT_EQ(signature.frame == Frame::Direct, signature.name == "coach_effects") << signature.name;
    }
}

TEST(CommandSignatures, EveryCommandHasABody) {
    ASSERT_NO_THROW(command_table());
    for (const auto& signature : command_signatures()) {
        EXPECT_TRUE(command_table().has_body(signature.name))
            << signature.name << " has no body: its area's register function is not called";
    }
}

}  // namespace
}  // namespace bt
