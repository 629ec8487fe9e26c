/*
 * Checks how a stored evaluation, the season's record, recent grades, offers and carousel entries
 * are combined into one view and written as JSON. Both tests start from first_season(), and the
 * second overwrites what differs for a coach who was fired and has taken another job. Some results
 * are copied from the sources, while others, such as the goal, the verdict and the security before
 * the season, are worked out when the view is built.
 */
#include "engine/career/evaluation_view.hpp"

#include <gtest/gtest.h>

#include "engine/json/write.hpp"

namespace bt {
namespace {

// A first season at the program: one grade, no recruiting part.
EvaluationSources first_season() {
    EvaluationSources s;
    s.year = 2031;
    s.evaluation.coach_id = 11;
    s.evaluation.year = 2031;
    s.evaluation.program_id = 4;
    s.evaluation.expectation = 60.0;
    s.evaluation.score = 68.5;
    // The grade is the score less the expectation, 68.5 - 60.0, as there is no recruiting part to
    // add.
    s.evaluation.grade = 8.5;
    s.evaluation.security = 59;
    s.evaluation.seasons = 1;
    s.evaluation.points = 12;
    s.season = {"Kessel", 38, 20, 25, Finish::Regional};
    // Pairs of grade and security, newest first. The first pair repeats the evaluation's own
    // values.
    s.recent = {{8.5, 59}};
    s.programs = 310;
    s.field = 64;
    s.coach = {50, 51, 52, 12};
    return s;
}

TEST(BuildEvaluationView, AFirstSeason) {
    const EvaluationView v = build_evaluation_view(first_season());
    EXPECT_EQ(v.school, "Kessel");
    EXPECT_EQ(v.goal, (Goal{GoalKind::Rpi, 80}));
    EXPECT_EQ(v.verdict, Verdict::Exceeded);
    EXPECT_EQ(v.grades, std::vector<double>{8.5});
    // With no earlier pair in recent, the security before the season falls back to 50.
    EXPECT_EQ(v.security_before, 50);
    EXPECT_EQ(v.status, SecurityStatus::Stable);
    EXPECT_FALSE(v.fired);
    EXPECT_EQ(v.moved_to, std::nullopt);
    EXPECT_EQ(v.recruiting, std::nullopt);
    EXPECT_EQ(json::write_text(write_evaluation_view(v)),
              R"({"year":2031,"school":"Kessel","expectation":60.0,"score":68.5,"goal":{"kind":"rpi","rpi":80},)"
              R"("rpi":25,"finish":"regional","w":38,"l":20,"class_rank":null,"expected_class_rank":null,)"
              R"("recruiting":null,"grade":8.5,"verdict":"exceeded","grades":[8.5],"security_before":50,)"
              R"("security":59,"status":"stable","seasons":1,"fired":false,"firing":true,"moved_to":null,)"
              R"("offers":[],"carousel":[],"points":12,)"
              R"("coach":{"recruiting":50,"scouting":51,"development":52,"points":12}})");
}

TEST(BuildEvaluationView, AFiredCoachWhoHasMoved) {
    EvaluationSources s = first_season();
    s.evaluation.outcome = Outcome::Fired;
    // The score and expectation keep their values from first_season(), a difference of +8.5, so
    // the Failed verdict below cannot come from them.
    s.evaluation.grade = -12.5;
    s.evaluation.security = 9;
    s.evaluation.recruiting = -2.0;
    s.evaluation.class_rank = 80;
    s.evaluation.expected_class_rank = 56;
    s.recent = {{-12.5, 9}, {-20.0, 31}, {-3.0, 52}, {1.0, 50}};
    s.moved_to = "Harlow";
    s.field = 16;  // the league changed since the season close: the goal follows it
    s.offers = {JobOffer{12, "Harlow", "Herons", "MVC", 30, 52, 20, 36, Finish::None, Departure::Fired, "accepted"}};
    s.carousel = {CarouselEntry{4, "Kessel", 45, "Dana Ruiz", 3, Departure::Fired, true}};
    const EvaluationView v = build_evaluation_view(s);
    EXPECT_TRUE(v.fired);
    EXPECT_EQ(v.verdict, Verdict::Failed);
    EXPECT_EQ(v.grades, (std::vector<double>{-12.5, -20.0, -3.0, 1.0}));
    // Taken from the second entry of recent, the season before the evaluated one. The first
    // entry's 9 is the security after it.
    EXPECT_EQ(v.security_before, 31);
    EXPECT_EQ(v.status, SecurityStatus::Danger);
    // The view keeps the school that was evaluated. The new one appears just in moved_to.
    EXPECT_EQ(v.school, "Kessel");
    EXPECT_EQ(v.moved_to, "Harlow");
    EXPECT_EQ(v.goal, goal_for_expectation(310, 16, 60.0));
    const json::OrderedJson out = write_evaluation_view(v);
    EXPECT_EQ(out["recruiting"], -2.0);
    EXPECT_EQ(out["moved_to"], "Harlow");
    EXPECT_EQ(out["offers"][0]["status"], "accepted");
    EXPECT_EQ(out["carousel"][0]["departure"], "fired");
}

}  // namespace
}  // namespace bt
