/*
 * Compares conferences at two moments, the start of a season and now, from the season rows and the
 * programs table. The summary gathers one Tally per conference for each moment, ranks both sets
 * with the same rules, then joins averages, payouts, ranks and postseason counts by conference id.
 * The revenue review instead looks at one program's present conference and lets SQL work out the
 * averages. Both price an average through conference_payout, and the write functions turn the
 * loaded structures into JSON without touching the database.
 */
#include "app/league/conference_summary.hpp"

#include <algorithm>
#include <compare>
#include <map>

#include "app/game/stored_values.hpp"
#include "engine/finance/season_finances.hpp"
#include "engine/json/write.hpp"

namespace bt {
namespace {

// The average is sum / count, so a Tally with a count of 0 must not be divided.
struct Tally {
    std::int64_t count = 0;
    double sum = 0.0;  // added in the order the rows come, which the query fixes by id
};

struct Names {
    std::string abbrev;
    std::string name;
};

// Ranks from 1 by average prestige, highest first; equal averages by abbreviation, then name, byte by
// byte. Conferences without programs in the tally have no rank.
std::map<std::int64_t, std::int64_t> rank_conferences(const std::map<std::int64_t, Tally>& tallies,
                                                      const std::map<std::int64_t, Names>& names) {
    struct Ranked {
        std::int64_t id;
        double average;
        // Points into the caller's map, which must outlive the sort; null when the conference has
        // no row there.
        const Names* names;
    };
    std::vector<Ranked> ranked;
    for (const auto& [id, tally] : tallies) {
        if (tally.count == 0) continue;
        const auto it = names.find(id);
        ranked.push_back({id, tally.sum / static_cast<double>(tally.count), it == names.end() ? nullptr : &it->second});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        // The operands are swapped to put the highest average first. strong_order gives doubles a
        // total order, NaN included, which std::sort needs from its comparison.
        if (const auto by_average = std::strong_order(b.average, a.average); by_average != 0) return by_average < 0;
        // At equal averages a conference without names comes before the named ones, so the
        // pointers below are either both null or both set.
        if ((a.names == nullptr) != (b.names == nullptr)) return a.names == nullptr;
        if (a.names != nullptr) {
            if (a.names->abbrev != b.names->abbrev) return a.names->abbrev < b.names->abbrev;
            if (a.names->name != b.names->name) return a.names->name < b.names->name;
        }
        // The id settles what is still equal, so the order does not depend on how the rows
        // arrived.
        return a.id < b.id;
    });
    std::map<std::int64_t, std::int64_t> ranks;
    // The rank is the position, so ties do not share one: averages 60, 55 and 55 get ranks 1, 2
    // and 3.
    for (std::size_t i = 0; i < ranked.size(); ++i) ranks[ranked[i].id] = static_cast<std::int64_t>(i) + 1;
    return ranks;
}

template <typename T>
std::optional<T> find_in(const std::map<std::int64_t, T>& map, std::int64_t id) {
    const auto it = map.find(id);
    return it == map.end() ? std::nullopt : std::optional<T>(it->second);
}

// Present values first, in ascending order.
bool before_by(const std::optional<std::int64_t>& a, const std::optional<std::int64_t>& b) {
    if (a.has_value() != b.has_value()) return a.has_value();
    // Two absent values are equivalent: neither comes before the other.
    return a.has_value() && *a < *b;
}

// Without an average there is no payout, which differs from the payout of an average of 0.
std::optional<std::int64_t> payout_of(const std::optional<double>& average) {
    return average ? std::optional<std::int64_t>(conference_payout(*average)) : std::nullopt;
}

}  // namespace

std::vector<ConferenceSummaryRow> load_conference_summary(db::Connection& connection, std::int64_t year) {
    std::map<std::int64_t, Tally> before;
    std::map<std::int64_t, std::vector<Finish>> finishes;
    // The conference recorded in the season row wins, so a program that has since moved still
    // counts for its old one here. The fixed order matters because floating-point sums can depend
    // on the order of addition.
    for (const db::Row& row : connection.query("SELECT COALESCE(s.conference_id, p.conference_id), s.prestige_before, "
                                               "s.finish FROM seasons s JOIN programs p ON p.id = s.program_id "
                                               "WHERE s.year = ?1 ORDER BY s.program_id",
                                               year)) {
        const auto [conference_id, prestige_before, finish] =
            row.as<std::int64_t, double, std::optional<std::string>>();
        Tally& tally = before[conference_id];
        ++tally.count;
        tally.sum += prestige_before;
        // A season without a stored finish still adds an entry, as None, which counts as no
        // result.
        finishes[conference_id].push_back(finish ? parse_stored_finish(*finish) : Finish::None);
    }
    std::map<std::int64_t, Tally> now;
    // Membership as it stands now, whatever the year asked for. A program recorded in conference 3
    // for the season and now in 5 adds to 3 in `before` and to 5 here. GROUP BY yields no row for
    // a conference without programs.
    for (const db::Row& row :
         connection.query("SELECT conference_id, COUNT(*), SUM(prestige) FROM programs GROUP BY conference_id")) {
        const auto [conference_id, count, sum] = row.as<std::int64_t, std::int64_t, double>();
        now[conference_id] = Tally{count, sum};
    }
    std::map<std::int64_t, Names> names;
    for (const db::Row& row : connection.query("SELECT id, abbrev, name FROM conferences")) {
        const auto [id, abbrev, name] = row.as<std::int64_t, std::string, std::string>();
        names[id] = Names{abbrev, name};
    }
    const auto ranks_before = rank_conferences(before, names);
    const auto ranks_now = rank_conferences(now, names);

    std::vector<ConferenceSummaryRow> rows;
    for (const auto& [id, conference] : names) {
        const auto then = find_in(before, id);
        const auto current = find_in(now, id);
        // A conference with no members at either moment is left out; one with members at a single
        // moment keeps the other side's averages, payouts and ranks empty.
        if (!then && !current) continue;
        ConferenceSummaryRow row;
        row.conference_id = id;
        row.conference = conference.abbrev;
        row.name = conference.name;
        if (then) {
            row.members_before = then->count;
            // An entry in `before` is made only together with a counted row, so the count is at
            // least 1.
            row.prestige_before = then->sum / static_cast<double>(then->count);
        }
        if (current) {
            row.members = current->count;
            row.prestige = current->sum / static_cast<double>(current->count);
        }
        row.payout_before = payout_of(row.prestige_before);
        row.payout = payout_of(row.prestige);
        row.rank_before = find_in(ranks_before, id);
        row.rank = find_in(ranks_now, id);
        // The postseason belongs to the conference of the season, not the present one. operator[]
        // gives an empty list for a conference without season rows, so the counts stay 0.
        for (const Finish finish : finishes[id]) {
            // These tests rest on the order of the Finish enumerators, and one finish can add to
            // both counts. If they ascend None, Regional, Cws, then one of each gives 2 bids, 1
            // omaha and a best finish of Cws.
            if (finish >= Finish::Regional) ++row.bids;
            if (finish >= Finish::Cws) ++row.omaha;
            row.best_finish = std::max(row.best_finish, finish);
        }
        rows.push_back(std::move(row));
    }
    std::sort(rows.begin(), rows.end(), [](const ConferenceSummaryRow& a, const ConferenceSummaryRow& b) {
        // Current ranks are distinct, so the later keys matter only between rows that have none.
        if (a.rank != b.rank) return before_by(a.rank, b.rank);
        if (a.rank_before != b.rank_before) return before_by(a.rank_before, b.rank_before);
        if (a.conference != b.conference) return a.conference < b.conference;
        return a.conference_id < b.conference_id;
    });
    return rows;
}

json::OrderedJson write_conference_summary(const std::vector<ConferenceSummaryRow>& rows) {
    // Starts as an array so that no rows still answer an empty list.
    json::OrderedJson out = json::OrderedJson::array();
    for (const ConferenceSummaryRow& r : rows) {
        out.push_back({{"conference_id", r.conference_id},
                       {"conference", r.conference},
                       {"name", r.name},
                       {"members_before", r.members_before},
                       {"members", r.members},
                       {"prestige_before", json::nullable(r.prestige_before)},
                       {"prestige", json::nullable(r.prestige)},
                       {"payout_before", json::nullable(r.payout_before)},
                       {"payout", json::nullable(r.payout)},
                       {"rank_before", json::nullable(r.rank_before)},
                       {"rank", json::nullable(r.rank)},
                       {"bids", r.bids},
                       {"omaha", r.omaha},
                       {"best_finish", to_text(r.best_finish)}});
    }
    return out;
}

std::optional<ConferenceRevenueReview> load_conference_revenue_review(db::Connection& connection, std::int64_t year,
                                                                      std::int64_t program_id) {
    // The conference is the program's present one, even when the season row recorded another.
    // EXISTS tests for the season without multiplying the row.
    const auto conference = connection.query_optional(
        "SELECT c.id, c.abbrev, c.name FROM programs p JOIN conferences c ON c.id = p.conference_id "
        "WHERE p.id = ?1 AND EXISTS (SELECT 1 FROM seasons WHERE program_id = p.id AND year = ?2)",
        program_id, year);
    if (!conference) return std::nullopt;
    ConferenceRevenueReview review;
    std::tie(review.conference_id, review.conference, review.name) =
        conference->as<std::int64_t, std::string, std::string>();
    // The conference id read above is this query's parameter, so the order of the two reads
    // matters. The LEFT JOIN keeps members without a season row, and COUNT(s.prestige_before)
    // skips their nulls: with 7 starting values for 8 members the CASE yields NULL and the
    // starting average stays empty. The program itself is a member, so there is at least one row
    // to average.
    std::tie(review.members, review.average_prestige, review.starting_average_prestige) =
        connection
            .query_one(
                "SELECT COUNT(*), AVG(p.prestige), "
                "CASE WHEN COUNT(s.prestige_before) = COUNT(*) THEN AVG(s.prestige_before) END "
                "FROM programs p LEFT JOIN seasons s ON s.program_id = p.id AND s.year = ?2 "
                "WHERE p.conference_id = ?1",
                review.conference_id, year)
            .as<std::int64_t, double, std::optional<double>>();
    // Uses the present average, not the starting one.
    review.projected_payout = conference_payout(review.average_prestige);
    // Last year's books may be missing; previous_payout then stays empty rather than 0.
    if (auto books = connection.query_optional("SELECT conference FROM budgets WHERE program_id = ?1 AND year = ?2",
                                               program_id, year - 1)) {
        review.previous_payout = books->get<std::int64_t>(0);
    }
    return review;
}

json::OrderedJson write_conference_revenue_review(const std::optional<ConferenceRevenueReview>& review) {
    // No review is answered as JSON null, not as an empty object.
    if (!review) return nullptr;
    return {{"conference_id", review->conference_id},
            {"conference", review->conference},
            {"name", review->name},
            {"members", review->members},
            {"average_prestige", review->average_prestige},
            {"starting_average_prestige", json::nullable(review->starting_average_prestige)},
            {"projected_payout", review->projected_payout},
            {"previous_payout", json::nullable(review->previous_payout)}};
}

}  // namespace bt
