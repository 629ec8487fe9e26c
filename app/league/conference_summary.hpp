#pragma once
// Every conference at the close of a season: its members and average prestige when the season began
// and now, the revenue share each average is worth, its rank then and now, and its postseason; and
// one program's view of its conference's revenue share.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"

namespace bt {

struct ConferenceSummaryRow {
    std::int64_t conference_id = 0;
    std::string conference;  // abbreviation
    std::string name;
    std::int64_t members_before = 0;
    std::int64_t members = 0;
    std::optional<double> prestige_before;
    std::optional<double> prestige;
    std::optional<std::int64_t> payout_before;
    std::optional<std::int64_t> payout;
    std::optional<std::int64_t> rank_before;
    std::optional<std::int64_t> rank;
    std::int64_t bids = 0;
    std::int64_t omaha = 0;
    Finish best_finish = Finish::None;
};

// The rows of the year, by rank (unranked last), then rank before the season, then abbreviation. A
// season row without a conference counts for its program's conference now.
std::vector<ConferenceSummaryRow> load_conference_summary(db::Connection& connection, std::int64_t year);

json::OrderedJson write_conference_summary(const std::vector<ConferenceSummaryRow>& rows);

struct ConferenceRevenueReview {
    std::int64_t conference_id = 0;
    std::string conference;
    std::string name;
    std::int64_t members = 0;
    double average_prestige = 0.0;
    std::optional<double> starting_average_prestige;  // none when a member has no season row this year
    std::int64_t projected_payout = 0;
    std::optional<std::int64_t> previous_payout;  // the conference line of last year's books
};

// None when the program does not exist or has no season row for the year.
std::optional<ConferenceRevenueReview> load_conference_revenue_review(db::Connection& connection, std::int64_t year,
                                                                      std::int64_t program_id);

json::OrderedJson write_conference_revenue_review(const std::optional<ConferenceRevenueReview>& review);

}  // namespace bt
