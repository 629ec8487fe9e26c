/*
 * Runs whole seasons through season_books and pins each budget line to a hand-worked figure, then
 * checks the steps around it separately. Inputs start from defaults, so a case sets just what it
 * needs. season_books turns them into demand, fans, ticket price and integer budget lines, and
 * season_net adds those lines up. University support, booster gifts and conference payouts are
 * called directly, with amounts up to the 64-bit limits.
 */
#include "engine/finance/season_finances.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace bt {
namespace {

using enum FacilityKind;

TEST(SeasonFinances, EveryLineOfAWorkedSeason) {
    // Prestige 50 in a conference averaging 50, 30-20, a regional hosted, 28 home games. A good level-2
    // stadium (4,000 seats), a dated level-3 field working at 2, a worn level-1 clubhouse working at 0.
    const std::vector<double> distances{100, 300};
    // Each entry is kind, age, level. Age lowers the level a facility works at, which is why the
    // field counts as 2 in the ticket price.
    const std::vector<Facility> facilities{{Clubhouse, 30, 1}, {Field, 20, 3}, {Stadium, 10, 2}};
    SeasonFinanceInputs in;
    in.prestige = 50;
    // A total over the conference, not an average: 150 over 3 members gives the 50 that pays
    // 1,100,000.
    in.conference_prestige = 150;
    in.conference_members = 3;
    in.wins = 30;
    in.losses = 20;
    in.finish = Finish::Regional;
    in.hosted_regional = true;
    in.home_games = 28;
    in.conference_distances = distances;
    in.booster_gifts = 250'000;
    in.salaries = 400'000;
    in.scholarships = 30;
    in.facilities = facilities;

    const SeasonBooks season = season_books(2031, in);
    EXPECT_DOUBLE_EQ(season.demand, 3'575);  // 1.1 x 3,250
    EXPECT_DOUBLE_EQ(season.fans, 3'575);
    EXPECT_DOUBLE_EQ(season.ticket_price, 11.5);  // 6 + 3 + 2 x 1.25
    const BudgetYear& lines = season.books;
    EXPECT_EQ(lines.conference, 1'100'000);
    // 3,575 fans x 28 games x 11.50. The same 100,100 admissions cost 2 each in operations.
    EXPECT_EQ(lines.tickets, 1'151'150);
    EXPECT_EQ(lines.postseason, 325'000);
    EXPECT_EQ(lines.donors, 242'000);
    EXPECT_EQ(lines.camps, 125'000 + 15'000 * 4 + 25'000);
    EXPECT_EQ(lines.scholarships, 600'000);
    EXPECT_EQ(lines.upkeep, 111'000 + 55'500 + 12'000);
    EXPECT_EQ(lines.travel, 110'000);
    EXPECT_EQ(lines.operations, 200'200);
    // Income includes the 250,000 of booster gifts on top of the five income lines checked above;
    // spending includes the 400,000 of salaries.
    EXPECT_EQ(season_net(lines), 3'278'150 - 1'488'700);
    EXPECT_EQ(lines.year, 2031);
    EXPECT_EQ(lines.home_games, 28);
    EXPECT_EQ(lines.demand, 3'575);
    EXPECT_EQ(lines.fans, 3'575);
    // The books hold the price in hundredths, so 11.5 becomes 1,150.
    EXPECT_EQ(lines.ticket_price, 1'150);
    EXPECT_EQ(lines.university + lines.development + lines.recruiting + lines.projects, 0);
}

TEST(SeasonFinances, ProgramsWithoutASeasonStadiumFieldOrNeighbours) {
    SeasonFinanceInputs in;
    in.prestige = 40;
    in.home_games = 20;
    const SeasonBooks season = season_books(2031, in);
    const BudgetYear& lines = season.books;
    EXPECT_EQ(lines.postseason, 0);
    EXPECT_EQ(lines.donors, (4'000 * 40 + 20'000) / 2);    // a winless record: half
    EXPECT_DOUBLE_EQ(season.demand, 0.5 * 2'570 * 1.1);    // a new stadium's factor
    EXPECT_DOUBLE_EQ(season.fans, 1'413.5);                // under the 1,500 seats of level 0
    EXPECT_DOUBLE_EQ(season.ticket_price, 6 + 0.06 * 40);  // no field
    EXPECT_EQ(lines.travel, 60'000);                       // alone in the conference
    EXPECT_EQ(lines.camps, 2'500 * 40 + 25'000);
    EXPECT_EQ(lines.upkeep, 0);

    in.finish = Finish::Champion;
    in.hosted_regional = true;
    in.hosted_super = true;
    EXPECT_EQ(season_books(2031, in).books.postseason, 900'000 + 250'000 + 200'000);
    // The formula alone would give 6 - 0.6 = 5.4; a negative prestige doesn't take the price below
    // 6.
    EXPECT_DOUBLE_EQ(ticket_price(-10, 0), 6);
}

TEST(SeasonFinances, UniversitySupportAndTheNextGrant) {
    // The expected support lists this season's university money, the net including it, and the
    // next grant. In the bailout 50,000 - 300,000 needs 250,000 to bring reserves back to zero,
    // more than the grant of 100,000; the net is then -50,000.
    struct Case {
        const char* name;
        std::optional<std::int64_t> grant;
        std::int64_t reserves, net;
        UniversitySupport support;
    };
    const Case cases[] = {
        {"first books", std::nullopt, 0, -40'000, {190'000, 150'000, 190'000}},
        {"a bailout", 100'000, 50'000, -300'000, {250'000, -50'000, 450'000}},
        {"a good year cuts the grant", 400'000, 1'000'000, 650'000, {400'000, 1'050'000, 300'000}},
        {"250,000 or less keeps it", 123'456, 0, 250'000, {123'456, 373'456, 123'000}},
        {"first books of a winner", std::nullopt, 0, 5'000'000, {150'000, 5'150'000, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(university_support(c.grant, c.reserves, c.net), c.support) << c.name;

    // Reserves plus net, and the next grant, would both leave the 64-bit range here, so the
    // results must stop at the maximum instead of wrapping.
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    const UniversitySupport huge_loss = university_support(kMax, kMin, kMin);
    EXPECT_EQ(huge_loss.university, kMax);
    EXPECT_EQ(huge_loss.next_grant, kMax);
}

// The share kept is 0.2 + 0.8 x the second argument / 100, with that argument held to 0 through
// 100: 50 gives 0.6.
TEST(SeasonFinances, BoosterGifts) {
    EXPECT_EQ(booster_gift(100'000, 50), 60'000);
    EXPECT_EQ(booster_gift(100'000, 120), 100'000);
    EXPECT_EQ(booster_gift(100'000, -5), 20'000);
    EXPECT_EQ(booster_gift(12'345, 33), 5'728);  // 12,345 x 0.464 = 5,728.08
    EXPECT_EQ(booster_gift(std::numeric_limits<std::int64_t>::max(), 100), std::numeric_limits<std::int64_t>::max());
}

TEST(ConferencePayout, UsesTheUnroundedAveragePrestige) {
    struct Case {
        double average;
        std::int64_t payout;
    };
    // The payout is 100,000 + 20,000 x average, rounded at the end. An average of 33.33 gives
    // 766,667; rounding it to 33 first would give 760,000.
    for (const Case c : {Case{50.0, 1'100'000}, Case{62.5, 1'350'000}, Case{0.0, 100'000}, Case{100.0 / 3, 766'667}}) {
        EXPECT_EQ(conference_payout(c.average), c.payout) << c.average;
    }
}

}  // namespace
}  // namespace bt
