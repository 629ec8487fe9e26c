#pragma once
// The money of a season just played: each income and fixed-cost line of a program's books, the
// season's net result, and the university's support that keeps the reserves from going below zero.

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/enums.hpp"
#include "engine/finance/budget_ledger.hpp"
#include "engine/finance/facility.hpp"

namespace bt {

// What one program's season close reads.
struct SeasonFinanceInputs {
    std::int64_t prestige = 0;
    // The conference's summed prestige and its number of members (at least 1).
    std::int64_t conference_prestige = 0;
    std::int64_t conference_members = 1;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    Finish finish = Finish::None;
    bool hosted_regional = false;
    bool hosted_super = false;
    std::int64_t home_games = 0;  // finished home games of every stage
    // Miles to each other program of the conference, in a fixed order (ascending id).
    std::span<const double> conference_distances;
    std::int64_t booster_gifts = 0;        // the sum of this year's gifts
    std::int64_t salaries = 0;             // the staff's salaries
    std::int64_t scholarships = 0;         // rostered players on scholarship
    std::span<const Facility> facilities;  // the program's facilities, any kinds it has
};

// A season's books before the university's line, with the gate as the season close uses it.
struct SeasonBooks {
    // Every line but the university's (set from university_support) and the allocations and projects
    // (set in the budget phase); the gate figures rounded and the ticket price in cents.
    BudgetYear books;
    double demand = 0;        // fans per home game who wanted a seat
    double fans = 0;          // fans per home game seated: the demand up to the stadium's seats
    double ticket_price = 0;  // dollars

    friend bool operator==(const SeasonBooks&, const SeasonBooks&) = default;
};

// What a booster gives at a season's close: capacity x (0.8 x enthusiasm / 100 + 0.2), the enthusiasm
// held to 0..100, rounded to the dollar.
std::int64_t booster_gift(std::int64_t capacity, std::int32_t enthusiasm);

// A conference's yearly revenue share, paid in full to every member: 20,000 dollars a point of its
// members' average prestige (unrounded) and 100,000, rounded half away from zero.
std::int64_t conference_payout(double average_prestige);

// Wins over games played (at least one).
double win_percentage(std::int64_t wins, std::int64_t losses);

// What a finish pays: 75,000 for a regional up to 900,000 for the title; nothing before a regional.
std::int64_t postseason_purse(Finish finish);

// 6 dollars, 6 cents a point of prestige (none below zero) and the field's bonus.
double ticket_price(std::int64_t prestige, std::uint8_t field_effective_level);

// The books of the year's season.
SeasonBooks season_books(std::int64_t year, const SeasonFinanceInputs& inputs);

// The season's result: its income lines but the university's less its fixed costs (salaries,
// scholarships, upkeep, travel, operations), held to the 64-bit range.
std::int64_t season_net(const BudgetYear& books);

// What the university does for a program at a season's close.
struct UniversitySupport {
    std::int64_t university = 0;      // the books' university line: the grant, plus what keeps the
                                      // reserves at zero or above
    std::int64_t reserves_added = 0;  // university + net, what the reserves gain
    std::int64_t next_grant = 0;      // the grant of next year's books

    friend bool operator==(const UniversitySupport&, const UniversitySupport&) = default;
};

// `grant` is the stored grant, none before a program's first books (it is then max(-net, 0) + 150,000
// to the nearest thousand); `reserves` are those before this season. A bailed-out program's next grant
// covers its loss again; any other's loses a quarter of what it netted above 250,000.
UniversitySupport university_support(std::optional<std::int64_t> grant, std::int64_t reserves, std::int64_t net);

}  // namespace bt
