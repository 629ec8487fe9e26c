/*
 * Checks how a season's record, finish and wish move a booster's enthusiasm, and the chances and
 * room that go with leaving and arriving. The tests run tables of inputs against expected results,
 * with several rows placed right beside a limit. The record base and the finish bonus checked
 * first are the parts from which the totals in the enthusiasm table can be added up.
 */
#include "engine/finance/booster_reaction.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(BoosterReaction, RecordBaseAndFinishBonus) {
    // The rows fit 30 times the winning share less one half, rounded: 31-19 is a share of 0.62, so
    // 3.6 becomes 4. A team without games counts as winless and gets -15.
    const std::tuple<std::int64_t, std::int64_t, std::int32_t> records[] = {{40, 0, 15}, {0, 40, -15}, {0, 0, -15},
                                                                            {25, 25, 0}, {31, 19, 4},  {1, 4, -9}};
    for (const auto& [w, l, base] : records) EXPECT_EQ(booster_record_base(w, l), base) << w << "-" << l;
    const std::pair<Finish, std::int32_t> bonuses[] = {
        {Finish::None, 0}, {Finish::Conference, 0}, {Finish::Regional, 4}, {Finish::Super, 7},
        {Finish::Cws, 12}, {Finish::Finals, 15},    {Finish::Champion, 20}};
    for (const auto& [finish, bonus] : bonuses) EXPECT_EQ(booster_finish_bonus(finish), bonus) << to_text(finish);
}

TEST(BoosterReaction, WhichWishesASeasonMeets) {
    struct Case {
        BoosterWish wish;
        BoosterSeason season;
        bool met;
    };
    // The third season value is the conference place: first place meets the title wish without any
    // finish, and second place fails it even for a champion. Postseason and series wishes accept
    // their own stage or a deeper one, and a win count is met at exactly its number.
    const Case cases[] = {
        {BoosterWish::project(FacilityKind::Field), {50, 0, 1, Finish::Champion}, false},
        {BoosterWish::conference_title(), {30, 20, 1, Finish::None}, true},
        {BoosterWish::conference_title(), {30, 20, 2, Finish::Champion}, false},
        {BoosterWish::postseason(), {30, 20, 3, Finish::Regional}, true},
        {BoosterWish::postseason(), {30, 20, 1, Finish::Conference}, false},
        {BoosterWish::cws(), {30, 20, 3, Finish::Super}, false},
        {BoosterWish::cws(), {30, 20, 3, Finish::Cws}, true},
        {BoosterWish::cws(), {30, 20, 3, Finish::Champion}, true},
        {BoosterWish::win_count(30), {30, 25, 5, Finish::None}, true},
        {BoosterWish::win_count(30), {29, 25, 5, Finish::None}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(booster_wish_met(c.wish, c.season), c.met) << booster_wish_key(c.wish) << " " << c.season.wins;
}

TEST(BoosterReaction, EnthusiasmMovesAndIsHeldToTheScale) {
    struct Case {
        const char* name;
        std::int32_t enthusiasm;
        bool met;
        BoosterSeason season;
        BoosterReaction reaction;
    };
    // A failed wish costs 4, as the second row shows with an even record and no finish: 20 + 0 - 4
    // = 16. The first row sums to 10 - 9 - 4 = -3 and is held at 0, and the regional run to 50 + 3
    // + 4 - 4 = 53. A met wish adds 15, so the unbeaten champion gains 15 + 20 + 15.
    const Case cases[] = {
        {"losing, wish failed: discouraged", 10, false, {10, 40, 5, Finish::None}, {0, true}},
        {"raw 16 is not discouraged", 20, false, {25, 25, 3, Finish::None}, {16, false}},
        {"raw 14", 18, false, {25, 25, 3, Finish::None}, {14, true}},
        {"unbeaten champion with his wish", 60, true, {60, 0, 1, Finish::Champion}, {100, false}},
        {"unbeaten champion gains 50 before the clamp", 40, true, {60, 0, 1, Finish::Champion}, {90, false}},
        {"a regional run", 50, false, {35, 25, 2, Finish::Regional}, {53, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(booster_reaction(c.enthusiasm, c.met, c.season), c.reaction) << c.name;
}

TEST(BoosterReaction, ChancesAndRoom) {
    EXPECT_EQ(booster_leave_chance(true), 0.25);
    EXPECT_EQ(booster_leave_chance(false), 0.06);
    // The rows fit 2 plus one for each full 8 points of prestige: 7 adds nothing, 8 adds one, and
    // 99 holds twelve eights, so 14.
    const std::pair<std::int64_t, std::int64_t> rooms[] = {{-5, 2}, {0, 2}, {7, 2}, {8, 3}, {40, 7}, {99, 14}};
    for (const auto& [prestige, room] : rooms) EXPECT_EQ(booster_room(prestige), room) << prestige;
    EXPECT_EQ(booster_arrival_chance(Finish::Conference), 0.4);
    EXPECT_EQ(booster_arrival_chance(Finish::Regional), 0.7);
    EXPECT_EQ(booster_arrival_chance(Finish::Champion), 0.7);
}

}  // namespace
}  // namespace bt
