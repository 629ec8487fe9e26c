/*
 * Checks how a ranking and the faces already stored on a mountain become a list of removals and
 * additions. Stored picks, up to four, take places first, and qualified candidates who are not
 * barred fill the rest in ranking order. Leavers and newcomers are then paired, so an addition can
 * name the face it replaces. The last test covers which mountains need this step and how a
 * program's stored faces are taken out of the table.
 */
#include "engine/awards/rushmore_carving.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/awards/rushmore_fixtures.hpp"

namespace bt {
namespace {

using testing::candidate;

// A set second field, here 77, marks a pick, which can hold its place without being ranked; an
// empty one leaves the face to the ranking.
StoredFace automatic(std::int64_t id) { return {id, std::nullopt}; }
StoredFace picked(std::int64_t id) { return {id, 77}; }

FaceCarving carve(const std::vector<RushmoreCandidate>& ranking, const std::vector<StoredFace>& stored,
                  const std::set<std::int64_t>& barred = {}) {
    return carve_rushmore_faces(ranking, stored, barred);
}

TEST(RushmoreCarving, TableOfCarvings) {
    // Players 1 to 6 are qualified and ranked by id; 1, 2, 5 and 6 are the scores of A, B, E and F.
    const std::vector<RushmoreCandidate> ranked = {candidate(1, 0.9), candidate(2, 0.8), candidate(5, 0.7),
                                                   candidate(6, 0.6), candidate(3, 0.5), candidate(4, 0.4)};
    const std::vector<RushmoreCandidate> three = {candidate(1, 0.9), candidate(2, 0.8), candidate(3, 0.7)};
    // Player 1 has the WAR but only one season, player 2 has two seasons but only 2.9 WAR, so each
    // fails a different half of the qualification.
    const std::vector<RushmoreCandidate> none_qualified = {candidate(1, 0.9, 1, 9.0), candidate(2, 0.8, 2, 2.9)};
    const struct {
        const char* what;
        std::vector<RushmoreCandidate> ranking;
        std::vector<StoredFace> stored;
        FaceCarving want;
    } cases[] = {
        {"an empty mountain takes three faces, best first",
         three,
         {},
         {{}, {{1, std::nullopt}, {2, std::nullopt}, {3, std::nullopt}}}},
        {"no qualified candidate and no pick: every face goes, without events",
         none_qualified,
         {automatic(3), automatic(1)},
         {{3, 1}, {}}},
        {"the same ranking again writes nothing", three, {automatic(3), automatic(1), automatic(2)}, {}},
        {"{A, B, C, D} to {A, B, E, F}: the better newcomer replaces the weaker leaver",
         ranked,
         {automatic(4), automatic(1), automatic(3), automatic(2)},
         {{4, 3}, {{5, 4}, {6, 3}}}},
        {"{A, B, C} to {A, B}: C leaves without an event",
         {candidate(1, 0.9), candidate(2, 0.8), candidate(3, 0.5, 1, 9.0)},
         {automatic(1), automatic(2), automatic(3)},
         {{3}, {}}},
        {"picks stay and the best others fill up",
         ranked,
         {picked(2), automatic(4), picked(1)},
         {{4}, {{5, 4}, {6, std::nullopt}}}},
        {"a pick off the ranking stays, scored 0",
         three,
         {picked(9), automatic(3)},
         {{}, {{1, std::nullopt}, {2, std::nullopt}}}},
        {"only four picks are kept; the fifth is the weakest leaver",
         three,
         {picked(11), picked(12), picked(13), picked(14), picked(15)},
         {{15}, {}}},
        {"a stored face that is no longer ranked is replaced",
         three,
         {automatic(1), automatic(2), automatic(3), automatic(8)},
         {{8}, {}}},
        {"an empty ranking and no faces", {}, {}, {}},
    };
    // In the {A, B, E, F} row, 5 (0.7) replaces 4 (0.4) and 6 (0.6) replaces 3 (0.5). Vectors
    // compare in order, so the sequence of both lists is part of the expected result.
    for (const auto& c : cases) {
        const FaceCarving carving = carve(c.ranking, c.stored);
        EXPECT_EQ(carving.removed, c.want.removed) << c.what;
        EXPECT_EQ(carving.added, c.want.added) << c.what;
        EXPECT_EQ(carving.changes(), !c.want.removed.empty() || !c.want.added.empty()) << c.what;
    }
}

TEST(RushmoreCarving, PairsNewAndLeavingFacesByScoreThenId) {
    // Newcomers 5 and 6 score alike (lower id first); the leavers 3 and 4 (no longer qualified) score
    // alike too, and the leaver 9 is off the ranking, so scores 0 and is the first replaced. The third
    // leaver has no newcomer left to name him.
    const std::vector<RushmoreCandidate> ranking = {candidate(1, 0.9), candidate(6, 0.7), candidate(5, 0.7),
                                                    candidate(4, 0.2, 1, 9.0), candidate(3, 0.2, 1, 9.0)};
    const FaceCarving carving = carve(ranking, {automatic(4), automatic(9), automatic(1), automatic(3)});
    // The stored order was 4, 9, 1, 3, and removed follows it. The pairing uses its own order,
    // weakest first and then lower id: 9, 3, 4. So 5 takes 9 and 6 takes 3.
    EXPECT_EQ(carving.removed, (std::vector<std::int64_t>{4, 9, 3}));
    EXPECT_EQ(carving.added, (std::vector<FaceAddition>{{5, 9}, {6, 3}}));
}

TEST(RushmoreCarving, OnlyQualifiedUnbarredCandidatesAreCarved) {
    const std::vector<RushmoreCandidate> ranking = {candidate(1, 0.9, 1, 9.0),  // one season: never carved
                                                    candidate(2, 0.8, 2, 3.0),  // exactly qualified
                                                    candidate(3, 0.7, 5, NAN),  // NaN WAR: never
                                                    candidate(4, 0.6, 5, -1.0), candidate(5, 0.5, 2, 3.0)};
    // Candidate 2 passes at exactly two seasons and 3.0 WAR. Only two qualify, so the mountain
    // holds two faces; the others do not fill it up.
    EXPECT_EQ(choose_mountain_faces(ranking, {}, {}), (std::vector<std::int64_t>{2, 5}));
    // A player a pick displaced is passed over, even ranked first.
    EXPECT_EQ(choose_mountain_faces(ranking, {}, {2}), (std::vector<std::int64_t>{5}));
    // Two picks that are also the top two qualified: the picks and the next two.
    const std::vector<RushmoreCandidate> full = {candidate(1, 0.9), candidate(2, 0.8), candidate(3, 0.7),
                                                 candidate(4, 0.6), candidate(5, 0.5)};
    // Picks come first in stored order, 2 before 1, although 1 scores higher. They are not entered
    // again from the ranking, so 3 and 4 get the remaining places and 5 stays off.
    EXPECT_EQ(choose_mountain_faces(full, std::vector<StoredFace>{picked(2), picked(1)}, {}),
              (std::vector<std::int64_t>{2, 1, 3, 4}));
}

TEST(RushmoreCarving, MountainsToCarveAndProgramFaces) {
    RushmoreSelection selection;
    selection[Scope::program(4)] = {candidate(1, 1.0)};
    selection[Scope::national()] = {candidate(1, 1.0)};
    StoredFaces stored;
    stored[Scope::conference(3)] = {automatic(8)};
    stored[Scope::program(4)] = {automatic(1), picked(5)};
    // The result joins the keys of both tables in scope order. Conference 3 has faces but no
    // ranking and must still be visited, or its old faces would stay in place.
    EXPECT_EQ(mountains_to_carve(selection, stored),
              (std::vector<Scope>{Scope::national(), Scope::conference(3), Scope::program(4)}));

    // Taking the faces erases their entry, which is why the same call then returns nothing.
    EXPECT_EQ(take_program_faces(stored, 4), (std::vector<StoredFace>{automatic(1), picked(5)}));
    EXPECT_EQ(take_program_faces(stored, 4), std::nullopt);
    EXPECT_EQ(take_program_faces(stored, 3), std::nullopt);  // a conference's faces are not a program's
    EXPECT_EQ(stored.size(), 1U);
}

}  // namespace
}  // namespace bt
