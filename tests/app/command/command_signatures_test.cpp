#include "app/command/command_signatures.hpp"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "app/command/dispatcher.hpp"

namespace bt {
namespace {

// The commands whose subsystems are not built yet. A name leaves this list when its body is built,
// and none is ever added: every other command of the table has a body. The list goes when it is empty.
constexpr auto kNotBuiltYet = std::to_array<std::string_view>({
    // Season preview, polls and odds.
    "standings_odds",
    "season_preview",
    "preseason_poll",
    // League, conferences and schedule swaps.
    "swap_slate",
    "swap_options",
    "swap_opponent",
    "conference_revenue_review",
    "conference_summary",
    "league",
    "set_league_rules",
    "realign",
});
// Sixty names were waiting when the list was made; it may only shrink from there.
static_assert(kNotBuiltYet.size() <= 60);

bool not_built_yet(std::string_view name) {
    return std::find(kNotBuiltYet.begin(), kNotBuiltYet.end(), name) != kNotBuiltYet.end();
}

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

TEST(CommandSignatures, EveryCommandHasABodyOrWaitsForItsSubsystem) {
    for (const auto& signature : command_signatures()) {
        EXPECT_TRUE(command_table().has_body(signature.name) || not_built_yet(signature.name))
            << signature.name << " has no body: its area's register function is not called, or it belongs on the list";
    }
    std::set<std::string_view> listed;
    for (const std::string_view name : kNotBuiltYet) {
        EXPECT_TRUE(listed.insert(name).second) << name << " is listed twice";
        EXPECT_NE(find_command_signature(name), nullptr) << name << " is no command";
        EXPECT_FALSE(command_table().has_body(name)) << name << " has its body now: take it off the list";
    }
}

}  // namespace
}  // namespace bt
