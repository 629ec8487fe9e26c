/*
 * Checks the view that gathers what is known about each facility: condition, effect, upkeep, open
 * projects, the next level, a renovation, and the money earned and paid back. One call builds the
 * views of all five kinds, and most tests pick out one of them. The gate figures feed what a
 * facility earns now and what the next level would gain, while the finished upgrades and past
 * books feed the payback. Where such input is missing, the matching figures stay empty or at zero.
 */
#include "engine/finance/facility_view.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/engine/finance/facilities_fixture.hpp"

namespace bt {
namespace {

using enum FacilityKind;

constexpr std::int64_t kYear = 2034;

// Every facility unbuilt, as for a program without facility rows.
Facilities unbuilt() { return test::facilities_at(0); }

using test::with;

BudgetYear season(std::int64_t year, std::int64_t home_games, std::int64_t demand, std::int64_t fans,
                  std::int64_t ticket_cents) {
    BudgetYear b;
    b.year = year;
    b.home_games = home_games;
    b.demand = demand;
    b.fans = fans;
    b.ticket_price = ticket_cents;
    return b;
}

// The defaults stand for a program without projects, past books or gate figures, so a test passes
// only what it is about. The views come in kind order, which lets the kind serve as the index.
FacilityView view_of(FacilityKind kind, const Facilities& f, std::span<const OpenProject> open = {},
                     std::span<const FinishedUpgrade> done = {}, std::span<const BudgetYear> books = {},
                     const std::optional<GateFigures>& gate = std::nullopt) {
    return build_facility_views(f, open, done, books, kYear, gate)[enum_index(kind)];
}

TEST(FacilityView, UnbuiltFacilities) {
    const auto views = build_facility_views(unbuilt(), {}, {}, {}, kYear, std::nullopt);
    for (std::size_t i = 0; i < views.size(); ++i) {
        EXPECT_EQ(views[i].kind, kFacilityKinds[i]);
        EXPECT_EQ(views[i].level, 0);
        // The opening year is the current year less the age, and an unbuilt facility has age 0.
        EXPECT_EQ(views[i].opened_year, kYear);
        EXPECT_EQ(views[i].condition, FacilityCondition::New);
        EXPECT_EQ(views[i].upkeep, 0);
        EXPECT_EQ(views[i].earned, std::nullopt);
        EXPECT_EQ(views[i].payback, std::nullopt);
        // There is nothing to renovate at level 0, but the first level is on offer below.
        EXPECT_EQ(views[i].renovation, std::nullopt);
        ASSERT_TRUE(views[i].next);
        EXPECT_EQ(views[i].next->level, 1);
        EXPECT_EQ(views[i].next->gain, std::nullopt);
    }
    EXPECT_EQ(views[2].label, "Indoor Practice Facility");
    EXPECT_DOUBLE_EQ(*views[enum_index(Indoor)].effect.growth, 0.84);
    EXPECT_EQ(views[enum_index(Clubhouse)].effect.appeal, 0);
    EXPECT_DOUBLE_EQ(*views[enum_index(Field)].effect.ticket, 0);
    EXPECT_EQ(views[enum_index(Stadium)].capacity, 1'500);
    EXPECT_EQ(views[enum_index(Stadium)].effect, FacilityEffect{});
    EXPECT_EQ(views[enum_index(Field)].capacity, std::nullopt);
}

TEST(FacilityView, TopLevelAndWornFacilities) {
    const FacilityView stadium = view_of(Stadium, with(unbuilt(), Stadium, 5, 18));
    EXPECT_EQ(stadium.next, std::nullopt);
    // A facility at the top level can still be renovated once it is dated. The price is 35% of
    // 20,000,000.
    EXPECT_EQ(stadium.renovation, (RenovationView{7'000'000, kYear + 1}));
    EXPECT_EQ(stadium.opened_year, kYear - 18);
    EXPECT_EQ(stadium.capacity, 11'500);

    const FacilityView center = view_of(DevCenter, with(unbuilt(), DevCenter, 3, 25));
    EXPECT_EQ(center.condition, FacilityCondition::Worn);
    // Worn takes two levels off, so level 3 works as 1 and gives 0.84 + 0.08 = 0.92. The next
    // level below is shown at its full level 4, because the upgrade makes the facility new.
    EXPECT_EQ(center.effective, 1);
    EXPECT_DOUBLE_EQ(*center.effect.growth, 0.92);
    ASSERT_TRUE(center.next);
    EXPECT_DOUBLE_EQ(*center.next->effect.growth, 1.16);
    EXPECT_EQ(center.next->cost, 5'500'000);
    EXPECT_EQ(center.next->ready_year, kYear + 2);
    // Upkeep of the next level is the whole yearly amount, 3% of the 9,000,000 spent on levels 1
    // to 4, not the increase.
    EXPECT_EQ(center.next->upkeep, 3 * 9'000'000 / 100);
    EXPECT_EQ(center.renovation, (RenovationView{700'000, kYear + 1}));

    EXPECT_EQ(view_of(Field, with(unbuilt(), Field, 2, 14)).renovation, std::nullopt);  // still good
}

TEST(FacilityView, AProjectUnderWayHidesTheNextLevelAndTheRenovation) {
    // The field is worn and the clubhouse dated, so both would be offered a renovation if no
    // project were open.
    const Facilities f = with(with(unbuilt(), Field, 2, 30), Clubhouse, 3, 16);
    // The last value marks a renovation, whose target is the level the clubhouse already has.
    const std::vector<OpenProject> open{{Field, 3, kYear + 1, false}, {Clubhouse, 3, kYear + 1, true}};
    const FacilityView field = view_of(Field, f, open);
    EXPECT_EQ(field.building, (BuildingView{3, kYear + 1}));
    EXPECT_FALSE(field.renovating);
    EXPECT_EQ(field.next, std::nullopt);
    EXPECT_EQ(field.renovation, std::nullopt);
    const FacilityView clubhouse = view_of(Clubhouse, f, open);
    EXPECT_EQ(clubhouse.building, (BuildingView{3, kYear + 1}));
    EXPECT_TRUE(clubhouse.renovating);
    EXPECT_EQ(view_of(Stadium, f, open).building, std::nullopt);
}

TEST(FacilityView, EarnedAndTheNextLevelAtTheGate) {
    // A level-2 stadium (4,000 seats, 2,500 at level 1), demand 6,500, 27 home games at 27 dollars.
    const GateFigures gate{6'500, 4'000, 27, 27};
    const FacilityView stadium = view_of(Stadium, with(unbuilt(), Stadium, 2, 5), {}, {}, {}, gate);
    // What the stadium earns is measured against one level lower: 4,000 fans less the 2,500 seats
    // of level 1 leaves 1,500, each counted at the ticket price of 27 less 2.
    EXPECT_EQ(stadium.earned, 25 * 27 * 1'500);
    ASSERT_TRUE(stadium.next);
    EXPECT_EQ(stadium.next->capacity, 6'000);
    // Demand of 6,500 is cut to the 6,000 seats of level 3, less the 4,000 fans who come already.
    EXPECT_EQ(stadium.next->new_fans, 2'000);
    EXPECT_EQ(stadium.next->gain, 25 * 27 * 2'000 - 150'000);  // 1,200,000
    EXPECT_EQ(stadium.next->payback_seasons, 5);               // 5,000,000 / 1,200,000, rounded up

    // A dated level-3 field works at 2: it earned twice its ticket bonus.
    const GateFigures field_gate{3'000, 2'000, 9, 30};
    const FacilityView field = view_of(Field, with(unbuilt(), Field, 3, 20), {}, {}, {}, field_gate);
    EXPECT_EQ(field.earned, 2 * 75'000);
    // One more level brings 75,000, and the added upkeep is also 75,000 (130,500 less 55,500), so
    // the gain comes to 0.
    EXPECT_EQ(field.next->gain, 75'000 - (3 * 4'350'000 / 100 - 3 * 1'850'000 / 100));
    EXPECT_EQ(field.next->new_fans, std::nullopt);

    const FacilityView low =
        view_of(Stadium, with(unbuilt(), Stadium, 2, 5), {}, {}, {}, GateFigures{3'000, 3'000, 9, 30});
    EXPECT_EQ(low.earned, 7 * 30 * 500);  // the 1,500 seats of level 2 are half filled
    // The 3,000 fans are the whole demand, so more seats add nobody and the gain is the added
    // upkeep alone, -150,000.
    EXPECT_EQ(low.next->new_fans, 0);
    EXPECT_EQ(low.next->payback_seasons, std::nullopt);  // a loss never pays back

    const FacilityView clubhouse = view_of(Clubhouse, with(unbuilt(), Clubhouse, 2, 5), {}, {}, {}, gate);
    EXPECT_EQ(clubhouse.earned, std::nullopt);
    EXPECT_EQ(clubhouse.next->gain, std::nullopt);
}

TEST(FacilityView, PaybackOfTheUpgradeThatBuiltTheLevel) {
    // The field's upgrade to level 2 cost 600,000 and added 18,000 upkeep; 32 games of 5,450 fans bring
    // 218,000 a season, 200,000 net.
    const Facilities f = with(unbuilt(), Field, 2, 4);
    // Only the last entry matches both the kind and the current level. The other two differ in one
    // of these and must be passed over.
    const std::vector<FinishedUpgrade> done{
        {Field, 1, 250'000, 2025}, {Stadium, 2, 2'500'000, 2030}, {Field, 2, 600'000, 2030}};
    const std::vector<BudgetYear> books{
        season(2029, 32, 6'000, 5'450, 900), season(2030, 32, 6'000, 5'450, 900), season(2031, 0, 0, 0, 0),
        season(2032, 32, 6'000, 5'450, 900), season(2033, 32, 6'000, 5'450, 900), season(2034, 32, 6'000, 5'450, 900)};
    const FacilityView field = view_of(Field, f, {}, done, books);
    // Counting starts with 2030, the year the upgrade was ready, so 2029 is left out. The year
    // without home games adds nothing and takes off no upkeep. The four others return 200,000
    // each, and the third of them, 2033, reaches the cost of 600,000.
    EXPECT_EQ(field.payback, (FacilityPayback{600'000, 800'000, 2033}));

    // Without books with home games there is nothing returned yet, and no gate figures.
    const FacilityView first = view_of(Field, f, {}, done);
    // The payback is present with its cost, but has no year yet because the cost has not been
    // returned.
    EXPECT_EQ(first.payback, (FacilityPayback{600'000, 0, std::nullopt}));
    EXPECT_EQ(first.earned, std::nullopt);
    EXPECT_EQ(first.next->gain, std::nullopt);
    EXPECT_EQ(first.next->payback_seasons, std::nullopt);

    // No upgrade built the current level; the clubhouse has no payback at all.
    EXPECT_EQ(view_of(Field, with(unbuilt(), Field, 3, 4), {}, done, books).payback, std::nullopt);
    const std::vector<FinishedUpgrade> clubhouse{{Clubhouse, 2, 800'000, 2030}};
    EXPECT_EQ(view_of(Clubhouse, with(unbuilt(), Clubhouse, 2, 4), {}, clubhouse, books).payback, std::nullopt);
}

TEST(FacilityView, PaybackSumsSaturate) {
    const Facilities f = with(unbuilt(), Field, 2, 4);
    const std::vector<FinishedUpgrade> done{{Field, 2, 600'000, 2030}};
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    const std::vector<BudgetYear> books{season(2030, kMax, kMax, kMax, kMax), season(2031, kMax, kMax, kMax, kMax),
                                        season(2032, kMax, kMax, kMax, kMax)};
    // The first season alone covers the cost, so the year is 2030, and the later seasons leave the
    // sum at the maximum without wrapping.
    EXPECT_EQ(view_of(Field, f, {}, done, books).payback, (FacilityPayback{600'000, kMax, 2030}));
}

}  // namespace
}  // namespace bt
