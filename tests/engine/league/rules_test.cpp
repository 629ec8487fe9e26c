/*
 * Checks how league rules are written to JSON, read back and judged. Reading fills gaps with
 * defaults but is strict about the values it does find. Whether the values make sense together is
 * a separate step, rules_refusal, which also needs the number of programs.
 */
#include "engine/league/rules_json.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/support/thrown.hpp"

namespace bt {
namespace {

using json::Json;

std::string read_error(const Json& value) {
    return test::thrown_message<json::ReadError>([&] { json::read<Rules>(value); });
}

TEST(Rules, DefaultsWriteAsTheCompactObject) {
    EXPECT_EQ(write_rules(Rules{}).dump(),
              R"({"field":64,"automatic_bids":true,"conference_tournaments":"standard","hosting_standards":true,)"
              R"("conference_weekends":10,"midweek_games":true,"coach_firing":true})");
    Rules r;
    r.field = 16;
    r.conference_tournaments = ConferenceTournaments::FourTeam;
    r.conference_weekends = 6;
    r.coach_firing = false;
    // Goes through text rather than the tree, so the written form itself must hold all that
    // reading needs. Four fields differ from their defaults, so losing one of them would show.
    EXPECT_EQ(json::read<Rules>(Json::parse(write_rules(r).dump())), r);
}

TEST(Rules, ReadingIsLenientAboutKeys) {
    Rules only_field;
    only_field.field = 16;
    Rules four_team;
    four_team.conference_tournaments = ConferenceTournaments::FourTeam;
    Rules positional;
    positional.field = 8;
    positional.automatic_bids = false;
    const struct {
        const char* text;
        Rules expected;
    } cases[] = {
        {"{}", Rules{}},
        {R"({"field":16})", only_field},
        {R"({"whatever":[1,2],"field":16,"Field":3})", only_field},
        {R"({"conference_tournaments":"four_team"})", four_team},
        {"[8,false]", positional},
        {"[]", Rules{}},
    };
    for (const auto& c : cases) EXPECT_EQ(json::read<Rules>(Json::parse(c.text)), c.expected) << c.text;
}

TEST(Rules, ReadingIsStrictAboutValues) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"conference_tournaments":"Standard"})",
         "unknown variant `Standard`, expected one of `standard`, `four_team`, `none`"},
        {R"({"field":-1})", "invalid value: integer `-1`, expected u64"},
        {R"({"field":16.5})", "invalid type: floating point `16.5`, expected u64"},
        {R"({"field":1e2})", "invalid type: floating point `100.0`, expected u64"},
        {R"({"conference_weekends":2147483648})", "invalid value: integer `2147483648`, expected i32"},
        {R"({"midweek_games":1})", "invalid type: integer `1`, expected a boolean"},
        {R"("standard")", "invalid type: string \"standard\", expected struct Rules"},
        {"null", "invalid type: null, expected struct Rules"},
        {"[64,true,\"none\",true,10,true,true,1]", "invalid length 8, expected fewer elements in array"},
    };
    for (const auto& c : cases) EXPECT_EQ(read_error(Json::parse(c.text)), c.error) << c.text;
}

TEST(Rules, ChecksRunInOrder) {
    const auto refusal = [](std::uint64_t field, std::int32_t weekends, std::int64_t programs) {
        Rules r;
        r.field = field;
        r.conference_weekends = weekends;
        // An empty string stands for rules that pass.
        return rules_refusal(r, programs).value_or("");
    };
    // With 310 programs and 10 weekends the other checks pass, so the field size alone decides.
    for (const std::uint64_t field : {0u, 12u, 48u, 128u}) {
        EXPECT_EQ(refusal(field, 10, 310), fmt::format("a field of {} isn't supported", field));
    }
    // A field needs as many programs as it has places: 63 are too few for 64, and exactly 64 will
    // do.
    EXPECT_EQ(refusal(64, 10, 63), "a field of 64 needs at least 64 programs");
    EXPECT_EQ(refusal(64, 10, 64), "");
    EXPECT_EQ(refusal(8, 10, 8), "");
    EXPECT_EQ(refusal(32, 5, 310), "conference weekends run 6\u201314");
    EXPECT_EQ(refusal(32, 15, 310), "conference weekends run 6\u201314");
    EXPECT_EQ(refusal(32, 6, 310), "");
    EXPECT_EQ(refusal(32, 14, 310), "");
    // Only the first failing check answers.
    EXPECT_EQ(refusal(128, 20, 4), "a field of 128 isn't supported");
    EXPECT_EQ(refusal(48, 20, 310), "a field of 48 isn't supported");
}

}  // namespace
}  // namespace bt
