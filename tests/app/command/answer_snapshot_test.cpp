// The answer fixtures say what changed: the answer, and its first changed lines; a large answer is
// kept as an excerpt whose fingerprint still catches a change past it.

#include "support/answer_snapshot.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bt {
namespace {

using test::SnapshotAnswer;

// Both lists go through the same snapshot_text, so the comparison sees only text in one form; an
// empty result means no difference.
std::string report(const std::vector<SnapshotAnswer>& fixture, const std::vector<SnapshotAnswer>& answers) {
    return test::snapshot_differences(test::snapshot_text(fixture), test::snapshot_text(answers));
}

TEST(AnswerSnapshot, NamesTheAnswersAddedGoneAndChangedWithTheirFirstChangedLine) {
    const json::OrderedJson roster = {{"school", "Home U"}, {"players", {{{"id", 1}, {"ovr", 50}}}}};
    json::OrderedJson changed = roster;
    // Only ovr differs, from 50 to 51. The label "roster 1" stays in both lists, so the entry
    // counts as changed, while "box 9" is only in the fixture and "standings" only in the answers.
    changed["players"][0]["ovr"] = 51;
    const std::vector<SnapshotAnswer> fixture = {{"roster 1", true, roster}, {"box 9", false, "no such game"}};

    EXPECT_EQ(report(fixture, fixture), "");
    const std::string text =
        report(fixture, {{"roster 1", true, changed}, {"standings", true, json::OrderedJson::array()}});
    EXPECT_NE(text.find("changed: roster 1\n    from line 6 of the entry, the fixture has\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\"ovr\": 50"), std::string::npos) << text;
    EXPECT_NE(text.find("\"ovr\": 51"), std::string::npos) << text;
    EXPECT_NE(text.find("an answer the fixture lacks: standings"), std::string::npos) << text;
    EXPECT_NE(text.find("in the fixture, no longer answered: box 9"), std::string::npos) << text;
}

TEST(AnswerSnapshot, ALargeAnswerIsAnExcerptWhoseFingerprintCatchesAChangePastIt) {
    json::OrderedJson players = json::OrderedJson::array();
    // With 2000 players and an array cut to 3 items, the excerpt must say that 2000 - 3 = 1997
    // more were left out.
    for (int id = 0; id < 2000; ++id) players.push_back({{"id", id}, {"name", "Cal Rook"}});
    const std::string entry = test::snapshot_entry({"player_ratings", true, players});
    EXPECT_NE(entry.find("every array cut to its first 3 items"), std::string::npos);
    EXPECT_NE(entry.find("\"... 1997 more\""), std::string::npos);
    EXPECT_LT(entry.size(), 1000U);

    json::OrderedJson changed = players;
    changed[1500]["name"] = "Cal Rooke";
    const std::string text = report({{"player_ratings", true, players}}, {{"player_ratings", true, changed}});
    EXPECT_NE(text.find("changed: player_ratings\n    from line 1 of the entry"), std::string::npos) << text;
}

}  // namespace
}  // namespace bt
