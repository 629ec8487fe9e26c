/*
 * Runs proposed conference edits against a small league of eight programs and three conferences,
 * expecting either no refusal or one exact sentence. Most cases break one rule, and some break two
 * to show which answer wins. Further tests cover reading an edit from JSON, trimming it, and the
 * phases in which the league may change.
 */
#include "engine/league/alignment.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

using json::Json;

// Programs 1-8; conferences 1 "EC" and 2 "WC", and 3 "sec", which the edits below never name.
const std::set<std::int64_t> kPrograms{1, 2, 3, 4, 5, 6, 7, 8};
// Keyed by id, with the abbreviation as value. "SEC" is in capitals so that an edit using "sec"
// shows that case is ignored when abbreviations are compared.
const std::map<std::int64_t, std::string> kConferences{{1, "EC"}, {2, "WC"}, {3, "SEC"}};

// An edit without an id proposes a new conference. The name has a default because few cases depend
// on it.
ConferenceEdit edit(std::optional<std::int64_t> id, std::string abbrev, std::vector<std::int64_t> members,
                    std::string name = "A Conference") {
    return ConferenceEdit{id, std::move(abbrev), std::move(name), std::move(members)};
}

TEST(Alignment, RefusesInTheOrderOfItsChecks) {
    const std::vector<std::int64_t> east{1, 2, 3, 4};
    const std::vector<std::int64_t> west{5, 6, 7, 8};
    const std::string every = "every program belongs to exactly one conference";
    // An empty refusal means that the edits are accepted. Abbreviations are compared as they will
    // stand afterwards, which is why two conferences can trade theirs. The minimum of four counts
    // list entries, so {1, 2, 3, 3} passes it and fails on membership instead, while {5, 6, 7} is
    // refused for its size before the missing program 8 matters. An existing conference may be
    // left with no members at all. The accented literals are split because a hex escape would
    // otherwise swallow the letters B and C as further digits.
    const struct {
        const char* what;
        std::vector<ConferenceEdit> edits;
        std::optional<std::string> refusal;
    } cases[] = {
        {"the alignment as it stands", {edit(1, "EC", east), edit(2, "WC", west)}, std::nullopt},
        {"two conferences trade abbreviations", {edit(1, "WC", east), edit(2, "EC", west)}, std::nullopt},
        {"an existing conference left empty",
         {edit(1, "EC", {1, 2, 3, 4, 5, 6, 7, 8}), edit(2, "WC", {})},
         std::nullopt},
        {"a new conference without members is ignored",
         {edit(1, "EC", east), edit(2, "WC", west), edit(std::nullopt, "EC", {})},
         std::nullopt},
        {"a new conference of four", {edit(1, "EC", east), edit(std::nullopt, "NEW", west)}, std::nullopt},
        {"ten characters", {edit(1, "ABCDEFGHIJ", east), edit(2, "WC", west)}, std::nullopt},
        {"an accented capital is not folded",
         {edit(1,
               "\xC3\x89"
               "C",
               east),
          edit(2,
               "\xC3\xA9"
               "c",
               west)},
         std::nullopt},
        {"an empty list", {}, every},
        {"an empty name",
         {edit(1, "EC", east, ""), edit(2, "WC", west)},
         "every conference needs an abbreviation and a name"},
        {"an ignored edit is still checked for its name",
         {edit(std::nullopt, "NEW", {}, "")},
         "every conference needs an abbreviation and a name"},
        {"eleven characters (counted, not bytes)",
         {edit(1,
               "\xC3\x89"
               "BCDEFGHIJK",
               east)},
         "\xC3\x89"
         "BCDEFGHIJK: abbreviations are 10 characters at most"},
        {"no such conference before a long abbreviation",
         {edit(9, "XC", east), edit(2, "ABCDEFGHIJKL", west)},
         "XC isn't in this league"},
        {"one conference edited twice",
         {edit(1, "EC", east), edit(1, "EAST", west)},
         "EAST edits a conference listed before"},
        {"an abbreviation taken by a conference no edit names",
         {edit(1, "EC", east), edit(std::nullopt, "sec", west)},
         "two conferences use sec"},
        {"two edits with one abbreviation", {edit(1, "EC", east), edit(2, "ec", west)}, "two conferences use ec"},
        {"three members", {edit(1, "EC", {1, 2, 3}), edit(2, "WC", {4, 5, 6, 7, 8})}, "EC needs at least 4 programs"},
        {"a member that is no program", {edit(1, "EC", {1, 2, 3, 9}), edit(2, "WC", west)}, every},
        {"a program listed twice in one edit", {edit(1, "EC", {1, 2, 3, 3}), edit(2, "WC", west)}, every},
        {"a program listed in two edits", {edit(1, "EC", {1, 2, 3, 4}), edit(2, "WC", {4, 5, 6, 7, 8})}, every},
        {"a program listed by no edit",
         {edit(1, "EC", east), edit(2, "WC", {5, 6, 7})},
         "WC needs at least 4 programs"},
        {"a program left out", {edit(1, "EC", east), edit(2, "WC", {})}, every},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(alignment_refusal(c.edits, kPrograms, kConferences), c.refusal) << c.what;
    }
}

TEST(Alignment, EditsReadTheirKeysAndTrim) {
    const auto read = json::read<ConferenceEdit>(
        Json::parse(R"({"abbrev":"  NEW ","name":"\u00a0New Conference\t","members":[3,4],"color":"red"})"));
    EXPECT_EQ(read.id, std::nullopt);
    EXPECT_EQ(trimmed(read), edit(std::nullopt, "NEW", {3, 4}, "New Conference"));
    EXPECT_EQ(json::read<ConferenceEdit>(Json::parse(R"({"id":null,"abbrev":"A","name":"B","members":[]})")).id,
              std::nullopt);
    EXPECT_EQ(json::read<ConferenceEdit>(Json::parse(R"({"id":2,"abbrev":"A","name":"B","members":[]})")).id, 2);
    // An absent or null id is accepted, but members is required even when the list would be empty.
    EXPECT_THROW(json::read<ConferenceEdit>(Json::parse(R"({"id":2,"abbrev":"A","name":"B"})")), json::ReadError);
}

TEST(Alignment, TheLeagueChangesBetweenSeasonsOnly) {
    for (std::size_t i = 0; i < kEnumCount<Phase>; ++i) {
        const auto phase = static_cast<Phase>(i);
        // The first three phases refuse changes and all later ones allow them. This depends on the
        // order of the enum, so inserting or moving a Phase can break it.
        EXPECT_EQ(league_can_change(phase), i >= 3) << to_text(phase);
    }
}

}  // namespace
}  // namespace bt
