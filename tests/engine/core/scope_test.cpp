/*
 * Tests Scope, a kind paired with an id, as it arrives in JSON arguments and in stored rows. The
 * JSON reader is strict about types and throws ReadError, while scope_from_row returns an empty
 * optional for an unknown kind. Scopes also have a total order, by kind and then by id.
 */
#include "engine/core/scope.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bt {
namespace {

Scope read(const std::string& text) { return json::read_text<Scope>(text); }

// Reading checks form only, so negative ids and ids of nothing known are accepted. Unknown extra
// keys are ignored.
TEST(Scope, ReadsTheThreeKinds) {
    const std::pair<const char*, Scope> cases[] = {
        {R"({"kind":"national"})", Scope::national()},
        {R"({"kind":"national","id":null})", Scope::national()},
        {R"({"kind":"conference","id":4})", Scope::conference(4)},
        {R"({"kind":"program","id":3})", Scope::program(3)},
        {R"({"id":3,"kind":"program"})", Scope::program(3)},  // keys in any order
        {R"({"kind":"program","id":3,"extra":true})", Scope::program(3)},
        {R"({"kind":"program","id":-2})", Scope::program(-2)},
        {R"({"kind":"conference","id":9999})", Scope::conference(9999)},  // no such conference: still read
        {R"({"kind":"program","id":9223372036854775807})", Scope::program(9223372036854775807)},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(read(text), want) << text;
}

// The national kind refuses a real id but accepts null, while the other two require an integer. No
// conversion is attempted: 3.0, "3" and true are all refused, as is 9223372036854775808, one past
// the signed 64-bit limit.
TEST(Scope, RefusesMalformedArguments) {
    const char* cases[] = {
        R"({"kind":"national","id":5})",
        R"({"kind":"program"})",
        R"({"kind":"program","id":null})",
        R"({"kind":"program","id":"3"})",
        R"({"kind":"program","id":3.0})",
        R"({"kind":"program","id":true})",
        R"({"kind":"program","id":9223372036854775808})",
        R"({"kind":"Program","id":3})",
        R"({"kind":"nation"})",
        R"({"id":3})",
        R"({"kind":3})",
        R"("national")",
        R"(3)",
        R"(null)",
    };
    for (const char* text : cases) EXPECT_THROW(read(text), json::ReadError) << text;
}

// Only the list of kinds is searched for, leaving the rest of the message free to change.
TEST(Scope, AnUnknownKindNamesTheAcceptedOnes) {
    try {
        read(R"({"kind":"nation"})");
        FAIL();
    } catch (const json::ReadError& e) {
        EXPECT_NE(std::string(e.what()).find("`national`, `conference`, `program`"), std::string::npos) << e.what();
    }
}

TEST(Scope, MountainKeysAndOrder) {
    EXPECT_EQ(scope_text(ScopeKind::National), "national");
    EXPECT_EQ(scope_text(ScopeKind::Conference), "conference");
    EXPECT_EQ(scope_text(ScopeKind::Program), "program");
    EXPECT_EQ(scope_from_row("national", 7), Scope::national());  // the nation is stored as 0, whatever is passed
    EXPECT_EQ(scope_from_row("program", 7), Scope::program(7));
    EXPECT_EQ(scope_from_row("Program", 7), std::nullopt);
    EXPECT_EQ(scope_from_row("", 0), std::nullopt);

    // Kind decides before id, so conference -5 follows the national scope despite its stored 0,
    // and conference 99 precedes program 0. Within a kind ids compare as numbers, 3 before 12.
    EXPECT_LT(Scope::national(), Scope::conference(-5));
    EXPECT_LT(Scope::conference(1), Scope::conference(2));
    EXPECT_LT(Scope::conference(99), Scope::program(0));
    EXPECT_LT(Scope::program(3), Scope::program(12));
}

}  // namespace
}  // namespace bt
