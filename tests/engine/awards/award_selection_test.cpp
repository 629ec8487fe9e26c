/*
 * Checks how a year's awards are chosen. Candidates are first filtered by playing time and ranked
 * by value, with ties going to the lower id; single awards and teams then read that ranking from
 * the top, for the nation and again for each conference. Gold gloves have their own ranking by
 * fielding value and their own playing-time limit, so a player too rarely at bat for the others
 * can still win one. A ranking points into the vector of candidates, which has to outlive it. The
 * later tests run the whole choice and hold the stored order of its records fixed.
 */
#include "engine/awards/award_selection.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "tests/engine/awards/award_fixtures.hpp"

namespace bt {
namespace {

using testing::freshman;
using testing::hitter;
using testing::pitcher;
using testing::with_fielding;

std::vector<std::int64_t> ids_of(const AwardRanking& ranking) {
    std::vector<std::int64_t> ids;
    for (const RankedCandidate& r : ranking) ids.push_back(r.candidate->player_id);
    return ids;
}

// An empty `conference` selects the national awards; it does not mean any conference.
std::vector<AwardRecord> of_kind(const std::vector<AwardRecord>& records, AwardKind kind,
                                 std::optional<std::int64_t> conference) {
    std::vector<AwardRecord> out;
    for (const AwardRecord& r : records) {
        if (r.kind == kind && r.conference == conference) out.push_back(r);
    }
    return out;
}

// Returns the first match, so for a slot with several places, such as OF, it gives the one placed
// first. An empty `slot` matches only records without a slot.
std::optional<std::int64_t> holder(const std::vector<AwardRecord>& records, AwardKind kind,
                                   std::optional<std::int64_t> conference, std::optional<AwardSlot> slot = {},
                                   std::uint8_t team = 1) {
    for (const AwardRecord& r : records) {
        if (r.kind == kind && r.conference == conference && r.slot == slot && r.team == team) return r.player_id;
    }
    return std::nullopt;
}

TEST(AwardRanking, EligibilityThresholdsAreInclusive) {
    // Pairs just under and just at each limit: 45 outs for a reliever, 120 for a starter and 100
    // plate appearances for a hitter.
    const std::vector<AwardCandidate> candidates = {
        pitcher(1, Position::RP, 5, 1, 44),  pitcher(2, Position::RP, 5, 1, 45), pitcher(3, Position::SP, 5, 1, 119),
        pitcher(4, Position::SP, 5, 1, 120), hitter(5, Position::CF, 30, 1, 99), hitter(6, Position::CF, 30, 1, 100),
        hitter(7, Position::DH, 0, 1, 100),  // eligible however poor
    };
    std::vector<std::int64_t> ids = ids_of(rank_award_candidates(candidates));
    // Sorted by id because this test is about who is let in, not in what order.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 4, 6, 7}));
}

TEST(AwardRanking, HigherValueFirstThenLowerPlayerId) {
    // 80 hits lead, the two with 60 follow by id, 4 before 9, and 40 comes last.
    const std::vector<AwardCandidate> candidates = {hitter(9, Position::SS, 60), hitter(4, Position::SS, 60),
                                                    hitter(2, Position::SS, 40), hitter(8, Position::SS, 80)};
    EXPECT_EQ(ids_of(rank_award_candidates(candidates)), (std::vector<std::int64_t>{8, 4, 9, 2}));

    // The total order of doubles: +0.0 ranks above -0.0 whatever the ids.
    const AwardCandidate a = hitter(1, Position::C, 0);
    // Both candidates are named variables because the ranking below holds their addresses.
    const AwardCandidate b = hitter(2, Position::C, 0);
    // An ordinary comparison finds the two zeros equal and would fall back to the ids, putting 1
    // first.
    AwardRanking signed_zeros = {{&a, -0.0}, {&b, 0.0}};
    sort_in_award_order(signed_zeros);
    EXPECT_EQ(ids_of(signed_zeros), (std::vector<std::int64_t>{2, 1}));
}

TEST(AwardRanking, ConferencesAreThoseWithAnEligibleCandidate) {
    // Conference 5 has one candidate, and his 20 plate appearances keep him out of the ranking, so
    // it is not listed. Conference 7 has two but appears once, and the ids come out ascending
    // although 7 is met first.
    const std::vector<AwardCandidate> candidates = {hitter(1, Position::C, 50, 7), hitter(2, Position::C, 50, 3),
                                                    hitter(3, Position::C, 50, 7), hitter(4, Position::C, 50, 5, 20)};
    const AwardRanking ranking = rank_award_candidates(candidates);
    EXPECT_EQ(award_conference_ids(ranking), (std::vector<std::int64_t>{3, 7}));
    EXPECT_EQ(ids_of(ranking_of_conference(ranking, 7)), (std::vector<std::int64_t>{1, 3}));
}

TEST(SingleAwards, BestHitterPitcherAndFreshman) {
    const std::vector<AwardCandidate> candidates = {hitter(1, Position::CF, 60), freshman(hitter(2, Position::CF, 75)),
                                                    pitcher(3, Position::RP, 2), pitcher(4, Position::SP, 1, 1, 300),
                                                    freshman(pitcher(5, Position::SP, 30, 1, 300))};
    std::vector<AwardRecord> records;
    // The 9 is written into the records and filters nothing: the candidates are all in conference
    // 1, and the caller is expected to pass a ranking already cut down to its scope.
    pick_single_awards(rank_award_candidates(candidates), 9, records);
    // The freshman who is the best hitter takes both.
    EXPECT_EQ(records, (std::vector<AwardRecord>{{9, 2, 1002, AwardKind::PlayerOfYear, std::nullopt, 1},
                                                 {9, 4, 1004, AwardKind::PitcherOfYear, std::nullopt, 1},
                                                 {9, 2, 1002, AwardKind::FreshmanOfYear, std::nullopt, 1}}));

    records.clear();
    // The temporary vector lives until the end of this statement, which is as long as the
    // ranking's pointers into it are needed. Keeping the ranking in a variable would leave them
    // dangling.
    pick_single_awards(rank_award_candidates(std::vector<AwardCandidate>{hitter(1, Position::C, 50)}), std::nullopt,
                       records);
    ASSERT_EQ(records.size(), 1U);  // no pitcher, no freshman: no record for them
    EXPECT_EQ(records[0].kind, AwardKind::PlayerOfYear);
}

TEST(AwardTeams, EmptySlotsStayEmptyAndDhTakesAnyPositionPlayer) {
    // No catcher: C stays empty on every team. Two strong first basemen: the second is the DH.
    const std::vector<AwardCandidate> candidates = {
        hitter(1, Position::FirstBase, 90), hitter(2, Position::FirstBase, 85), hitter(3, Position::SS, 40),
        hitter(4, Position::LF, 70),        hitter(5, Position::CF, 60),        hitter(6, Position::RF, 50),
        hitter(7, Position::LF, 40),        hitter(8, Position::DH, 30),        pitcher(9, Position::SP, 5, 1, 300),
        pitcher(10, Position::RP, 3)};
    // `used` carries the ids already placed from one team to the next; each call both reads it and
    // adds to it.
    std::vector<std::int64_t> used;
    std::vector<AwardRecord> records;
    fill_award_team(rank_award_candidates(candidates), AwardKind::AllAmerican, std::nullopt, 1, used, records);
    std::vector<std::tuple<AwardSlot, std::int64_t>> places;
    for (const AwardRecord& r : records) places.emplace_back(*r.slot, r.player_id);
    EXPECT_EQ(places, (std::vector<std::tuple<AwardSlot, std::int64_t>>{{AwardSlot::FirstBase, 1},
                                                                        {AwardSlot::SS, 3},
                                                                        {AwardSlot::OF, 4},
                                                                        {AwardSlot::OF, 5},
                                                                        {AwardSlot::OF, 6},
                                                                        {AwardSlot::DH, 2},
                                                                        {AwardSlot::SP, 9},
                                                                        {AwardSlot::RP, 10}}));
    // Ids are added in slot order, so player 2 comes after the outfielders: at first base he loses
    // to player 1, and he is placed only when DH is reached. The single starter fills one SP place
    // and the others stay empty.
    EXPECT_EQ(used, (std::vector<std::int64_t>{1, 3, 4, 5, 6, 2, 9, 10}));

    // A second team passes over everyone already placed.
    fill_award_team(rank_award_candidates(candidates), AwardKind::AllAmerican, std::nullopt, 2, used, records);
    // Player 7 is the last outfielder left. OF is filled before DH, so he goes there although his
    // 40 hits would also beat player 8's 30 for DH.
    EXPECT_EQ(holder(records, AwardKind::AllAmerican, std::nullopt, AwardSlot::OF, 2), 7);
    EXPECT_EQ(holder(records, AwardKind::AllAmerican, std::nullopt, AwardSlot::DH, 2), 8);
    // The second first baseman was used up as the first team's DH, so nobody is left for this
    // place.
    EXPECT_EQ(holder(records, AwardKind::AllAmerican, std::nullopt, AwardSlot::FirstBase, 2), std::nullopt);
}

TEST(GoldGloveValue, FieldingRunsAgainstTheLeagueAtHisPosition) {
    // League: 11 fielding runs over 1500 outs at SS.
    const AwardCandidate steady = with_fielding(hitter(1, Position::SS, 40), Position::SS, 600, 5.0);
    // The busier shortstop has more fielding runs in total but also more outs to earn them in, so
    // the order by value is the reverse of the order by runs.
    const AwardCandidate busy = with_fielding(hitter(2, Position::SS, 40), Position::SS, 900, 6.0);
    const std::vector<AwardCandidate> league_candidates = {steady, busy};
    const LeagueBaselines league = award_baselines(league_candidates);
    // The league's share for his outs is taken off his own runs. For 600 of 1500 outs that is 11 x
    // 600 / 1500 = 4.4, leaving 5.0 - 4.4 = 0.6; for 900 outs it is 6.6, leaving 6.0 - 6.6 = -0.6.
    EXPECT_NEAR(*gold_glove_value(steady, league), 0.6, 1e-12);
    EXPECT_NEAR(*gold_glove_value(busy, league), -0.6, 1e-12);

    // A value needs at least 540 outs at the player's own award position. The limit is inclusive,
    // and outs from several lines at that position add up, as in 300 + 240. The result is empty
    // below the limit and for a pitcher, however many outs he has.
    const struct {
        AwardCandidate candidate;
        bool has_value;
        const char* what;
    } cases[] = {
        {with_fielding(hitter(3, Position::SS, 40), Position::SS, 540, 0.0), true, "540 outs"},
        {with_fielding(hitter(4, Position::SS, 40), Position::SS, 539, 9.0), false, "539 outs"},
        {with_fielding(with_fielding(hitter(5, Position::SS, 40), Position::SS, 300, 0.0), Position::SS, 240, 0.0),
         true, "outs summed over his entries at the position"},
        {with_fielding(with_fielding(hitter(6, Position::SS, 40), Position::SS, 300, 0.0), Position::SecondBase, 300,
                       0.0),
         false, "outs elsewhere do not count"},
        {with_fielding(pitcher(7, Position::SP, 3), Position::SP, 900, 4.0), false, "a pitcher"},
    };
    for (const auto& c : cases) EXPECT_EQ(gold_glove_value(c.candidate, league).has_value(), c.has_value) << c.what;
}

TEST(GloveAndSluggerAwards, SlotsScopesAndTheirOwnRankings) {
    // Bat and glove disagree on purpose at catcher: player 1 has more hits and player 2 more
    // fielding runs over the same outs. A selection that used the wrong ranking would swap the two
    // awards.
    const std::vector<AwardCandidate> candidates = {
        // Two catchers and a weak DH: the silver slugger DH goes only to the DH.
        with_fielding(hitter(1, Position::C, 90), Position::C, 600, 1.0),
        with_fielding(hitter(2, Position::C, 80), Position::C, 600, 4.0),
        hitter(3, Position::DH, 30),
        // Three outfielders for the three OF places, each with his own gold glove position.
        with_fielding(hitter(4, Position::LF, 60), Position::LF, 600, 1.0),
        with_fielding(hitter(5, Position::LF, 61), Position::LF, 600, 2.0),
        with_fielding(hitter(6, Position::RF, 62), Position::RF, 600, 1.0),
        // Conference 2 has a shortstop with too few plate appearances for any other award.
        with_fielding(hitter(7, Position::SS, 10, 2, 60), Position::SS, 700, 3.0),
        pitcher(8, Position::SP, 2, 1, 300),
    };
    const std::vector<AwardRecord> records = select_glove_and_slugger_awards(candidates);

    const std::vector<AwardRecord> national_gloves = of_kind(records, AwardKind::GoldGlove, std::nullopt);
    ASSERT_EQ(national_gloves.size(), 4U);  // C, SS, LF, RF; no one fits 1B, 2B, 3B or CF
    EXPECT_EQ(holder(records, AwardKind::GoldGlove, std::nullopt, AwardSlot::C), 2);  // the better glove
    // Left field has two candidates with equal outs, and the glove goes to 2.0 runs over 1.0. The
    // other left fielder gets no glove elsewhere, since a gold glove is tied to the exact
    // position.
    EXPECT_EQ(holder(records, AwardKind::GoldGlove, std::nullopt, AwardSlot::LF), 5);
    EXPECT_EQ(holder(records, AwardKind::GoldGlove, std::nullopt, AwardSlot::RF), 6);
    // The limits on plate appearances do not apply to gloves, so his 60 do not keep him from the
    // national award either.
    EXPECT_EQ(holder(records, AwardKind::GoldGlove, std::nullopt, AwardSlot::SS), 7);

    EXPECT_EQ(holder(records, AwardKind::SilverSlugger, std::nullopt, AwardSlot::C), 1);  // the better bat
    // Catcher 2, with 80 hits, is a far better bat than the DH's 30 and holds no silver slugger,
    // yet he is not moved here. The DH of an All-American team, in contrast, can be any position
    // player.
    EXPECT_EQ(holder(records, AwardKind::SilverSlugger, std::nullopt, AwardSlot::DH), 3);
    std::vector<std::int64_t> outfield;
    for (const AwardRecord& r : of_kind(records, AwardKind::SilverSlugger, std::nullopt)) {
        if (r.slot == AwardSlot::OF) outfield.push_back(r.player_id);
    }
    // For the silver slugger the outfield is one slot with three places, filled by bat whatever
    // the exact position: 62, 61, then 60 hits.
    EXPECT_EQ(outfield, (std::vector<std::int64_t>{6, 5, 4}));

    // Conference 2: its shortstop's gold glove, and no silver slugger under 100 plate appearances.
    EXPECT_EQ(of_kind(records, AwardKind::GoldGlove, 2),
              (std::vector<AwardRecord>{{2, 7, 1007, AwardKind::GoldGlove, AwardSlot::SS, 1}}));
    EXPECT_TRUE(of_kind(records, AwardKind::SilverSlugger, 2).empty());

    // Scope by scope: the nation's gloves and sluggers, then conference 1's, then conference 2's.
    std::vector<std::tuple<std::optional<std::int64_t>, AwardKind>> runs;
    for (const AwardRecord& r : records) {
        // Neighbouring records with the same scope and kind collapse into one entry. A block split
        // in two would therefore appear twice and fail the comparison.
        if (runs.empty() || runs.back() != std::tuple(r.conference, r.kind)) runs.emplace_back(r.conference, r.kind);
    }
    EXPECT_EQ(runs,
              (std::vector<std::tuple<std::optional<std::int64_t>, AwardKind>>{{std::nullopt, AwardKind::GoldGlove},
                                                                               {std::nullopt, AwardKind::SilverSlugger},
                                                                               {1, AwardKind::GoldGlove},
                                                                               {1, AwardKind::SilverSlugger},
                                                                               {2, AwardKind::GoldGlove}}));
}

// Two conferences, each with four players at every position, a gold glove line for every fielder
// and thirteen starters: enough to fill every place there is.
std::vector<AwardCandidate> full_league() {
    std::vector<AwardCandidate> out;
    // Ids count up from 1 without gaps in the order of the vector, so player `id` is at index `id
    // - 1`. The full-year test relies on this to find a player's conference.
    std::int64_t id = 1;
    const Position hitters[] = {Position::C,  Position::FirstBase, Position::SecondBase,
                                Position::SS, Position::ThirdBase, Position::LF,
                                Position::CF, Position::RF,        Position::DH};
    // Conference 4 is built before 2, so records that come out with 2 first show that the
    // selection sorts them and does not follow its input.
    for (std::int64_t conference : {4, 2}) {
        for (const Position position : hitters) {
            for (std::uint32_t k = 0; k < 4; ++k, ++id) {
                // The remainder spreads the hits over 40 to 80 in a fixed but uneven way; id 1
                // gets 40 + 37 = 77. The best player is therefore not simply the first or last of
                // his position.
                AwardCandidate c = hitter(id, position, 40 + static_cast<std::uint32_t>((id * 37) % 41), conference);
                // 600 outs pass the 540 a gold glove needs. A DH gets no line, as there is no
                // glove for him.
                if (position != Position::DH) c = with_fielding(c, position, 600, static_cast<double>((id * 13) % 7));
                // One of the four at each position is a freshman, so both conferences can fill
                // that award.
                if (k == 0) c = freshman(c);
                out.push_back(c);
            }
        }
        // Three All-American teams take 3 x 4 = 12 starters, and a conference team takes four. 300
        // outs are well over the starters' limit of 120.
        for (std::uint32_t k = 0; k < 13; ++k, ++id) {
            out.push_back(pitcher(id, Position::SP, static_cast<std::uint32_t>(10 + (id * 11) % 23), conference, 300));
        }
        // The 60 outs would be too few for a starter but pass the relievers' limit of 45.
        for (std::uint32_t k = 0; k < 4; ++k, ++id) {
            out.push_back(pitcher(id, Position::RP, static_cast<std::uint32_t>((id * 7) % 13), conference, 60));
        }
    }
    return out;
}

TEST(PlayerAwards, AFullYearFillsEveryPlaceOnceInStoringOrder) {
    const std::vector<AwardCandidate> candidates = full_league();
    const std::vector<AwardRecord> records = choose_player_awards(candidates);

    std::map<std::tuple<AwardKind, std::optional<std::int64_t>>, std::size_t> counts;
    // A missing key starts at zero, here and in the lookups below, so an award that was never
    // given fails its check as a count of 0.
    for (const AwardRecord& r : records) ++counts[{r.kind, r.conference}];
    for (const std::optional<std::int64_t> scope :
         {std::optional<std::int64_t>{}, std::optional<std::int64_t>{2}, std::optional<std::int64_t>{4}}) {
        for (const AwardKind kind : kSingleAwardKinds) EXPECT_EQ((counts[{kind, scope}]), 1U);
        // One glove for each of the eight fielding positions, with none for DH or pitchers. The
        // nine sluggers are five infield and catcher slots, three outfield places and the DH.
        EXPECT_EQ((counts[{AwardKind::GoldGlove, scope}]), 8U);
        EXPECT_EQ((counts[{AwardKind::SilverSlugger, scope}]), 9U);
    }
    // Three teams of 14 places; a conference has one such team.
    EXPECT_EQ((counts[{AwardKind::AllAmerican, std::nullopt}]), 42U);
    EXPECT_EQ((counts[{AwardKind::AllConference, 2}]), 14U);
    EXPECT_EQ((counts[{AwardKind::AllConference, 4}]), 14U);
    // The total is 9 + 42 + 28 + 51 = 130. It catches a record of a kind or scope that the counts
    // above did not ask about.
    EXPECT_EQ(records.size(), 3 * 3 + 42 + 2 * 14 + 3 * (8 + 9));

    // A player is on at most one All-American team; a team's three OF places go to three players.
    std::vector<std::int64_t> all_americans;
    for (const AwardRecord& r : of_kind(records, AwardKind::AllAmerican, std::nullopt))
        all_americans.push_back(r.player_id);
    // Sorting brings a repeated id next to itself, which is what `adjacent_find` looks for.
    std::sort(all_americans.begin(), all_americans.end());
    EXPECT_EQ(std::adjacent_find(all_americans.begin(), all_americans.end()), all_americans.end());
    // ... yet the best player of the year holds a national and a conference award of every kind he can.
    const std::int64_t best = *holder(records, AwardKind::PlayerOfYear, std::nullopt);
    // Works only because ids start at 1 and follow the vector's order.
    const std::int64_t conference = candidates[static_cast<std::size_t>(best - 1)].conference_id;
    std::vector<AwardKind> his;
    for (const AwardRecord& r : records) {
        if (r.player_id == best) his.push_back(r.kind);
    }
    // A conference's ranking is a part of the national one in the same order, so the nation's best
    // also leads his own conference.
    EXPECT_EQ(holder(records, AwardKind::PlayerOfYear, conference), best);
    // The ids used for the All-American teams are not carried over to the conference teams, so he
    // is placed once in each.
    EXPECT_EQ(std::count(his.begin(), his.end(), AwardKind::AllAmerican), 1);
    EXPECT_EQ(std::count(his.begin(), his.end(), AwardKind::AllConference), 1);

    // Storing order: national single awards, All-American teams 1 to 3 slot by slot, conference 2
    // then 4 (single awards, All-Conference team), then the gloves and sluggers.
    std::vector<std::tuple<AwardKind, std::optional<std::int64_t>, std::uint8_t>> runs;
    for (const AwardRecord& r : records) {
        // The three single kinds are folded into one key so that their block shows as one run. The
        // team number is part of the key because it is what separates the three All-American
        // teams.
        const auto key = std::tuple(is_single_award(r.kind) ? AwardKind::PlayerOfYear : r.kind, r.conference, r.team);
        if (runs.empty() || runs.back() != key) runs.push_back(key);
    }
    using Run = std::tuple<AwardKind, std::optional<std::int64_t>, std::uint8_t>;
    const std::vector<Run> want = {{AwardKind::PlayerOfYear, std::nullopt, 1},
                                   {AwardKind::AllAmerican, std::nullopt, 1},
                                   {AwardKind::AllAmerican, std::nullopt, 2},
                                   {AwardKind::AllAmerican, std::nullopt, 3},
                                   {AwardKind::PlayerOfYear, 2, 1},
                                   {AwardKind::AllConference, 2, 1},
                                   {AwardKind::PlayerOfYear, 4, 1},
                                   {AwardKind::AllConference, 4, 1},
                                   {AwardKind::GoldGlove, std::nullopt, 1},
                                   {AwardKind::SilverSlugger, std::nullopt, 1},
                                   {AwardKind::GoldGlove, 2, 1},
                                   {AwardKind::SilverSlugger, 2, 1},
                                   {AwardKind::GoldGlove, 4, 1},
                                   {AwardKind::SilverSlugger, 4, 1}};
    EXPECT_EQ(runs, want);
    const AwardSlot team_slots[] = {AwardSlot::C,         AwardSlot::FirstBase, AwardSlot::SecondBase, AwardSlot::SS,
                                    AwardSlot::ThirdBase, AwardSlot::OF,        AwardSlot::OF,         AwardSlot::OF,
                                    AwardSlot::DH,        AwardSlot::SP,        AwardSlot::SP,         AwardSlot::SP,
                                    AwardSlot::SP,        AwardSlot::RP};
    // The first three records are the national single awards, so the first All-American team
    // starts at index 3 and takes 14 records. OF and SP repeat because each place has a record of
    // its own.
    for (std::size_t i = 0; i < 14; ++i) EXPECT_EQ(records[3 + i].slot, team_slots[i]) << i;

    // The year's rows do not depend on the order the candidates come in.
    std::vector<AwardCandidate> shuffled = candidates;
    // The seed is fixed, so a failure can be repeated. The rows can match exactly because equal
    // values are settled by id and not by place in the input.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    EXPECT_EQ(choose_player_awards(shuffled), records);
}

TEST(PlayerAwards, AConferenceWithoutEligiblePlayersStillGetsFieldingAwards) {
    // Player 3 has 90 plate appearances, under the 100 needed, so conference 5 is absent from the
    // main ranking. His 600 outs at shortstop still qualify for a glove, so the glove awards
    // cannot take their conferences from that ranking.
    const std::vector<AwardCandidate> candidates = {
        hitter(1, Position::CF, 60, 1), pitcher(2, Position::SP, 5, 1, 300),
        with_fielding(hitter(3, Position::SS, 10, 5, 90), Position::SS, 600, 2.0)};
    const std::vector<AwardRecord> records = choose_player_awards(candidates);
    for (const AwardRecord& r : records) {
        if (r.conference == 5) {
            EXPECT_EQ(r.kind, AwardKind::GoldGlove);
        }
    }
    // The loop above would also pass if conference 5 had no record at all; this requires the glove
    // to be there.
    EXPECT_EQ(holder(records, AwardKind::GoldGlove, 5, AwardSlot::SS), 3);
    EXPECT_EQ(holder(records, AwardKind::GoldGlove, std::nullopt, AwardSlot::SS), 3);

    // No candidates is a valid year: it gives no records and no error.
    EXPECT_TRUE(choose_player_awards({}).empty());
}

}  // namespace
}  // namespace bt
