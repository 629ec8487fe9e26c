#include "app/lineup/rosters.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <string>

#include "app/game/stored_values.hpp"
#include "app/lineup/rating_columns.hpp"

namespace bt {
namespace {

// Columns of the roster statement: id, program_id, position, bats, throws, then the rating block.
constexpr int kHittingFirst = 5;
constexpr int kPitchingFirst = kHittingFirst + static_cast<int>(sim::kHittingCount);

// The N ratings in tenths from column `first` of the current row, on the whole-point scale; a NULL
// or non-integer is a database error.
template <std::size_t N>
std::array<double, N> read_scaled(const db::Statement& row, int first) {
    std::array<double, N> ratings{};
    for (std::size_t i = 0; i < N; ++i) ratings[i] = row.get<std::int32_t>(first + static_cast<int>(i)) / 10.0;
    return ratings;
}

}  // namespace

Hand hand_from_text(std::string_view text) {
    if (text == "L") return Hand::Left;
    if (text == "S") return Hand::Switch;
    return Hand::Right;
}

RosterMap load_rosters(db::Connection& connection, std::optional<std::int64_t> program_id) {
    // One program's players are found by its index, in id order; the whole league's from the status
    // index alone (it holds every column read here), in its order, and put in id order here: sorting
    // them in the query moves every column through its sorter.
    static const std::string league_sql =
        fmt::format("SELECT id, program_id, position, bats, throws, {}, {} FROM players WHERE status = 'rostered'",
                    HITTER_RATING_COLUMNS, PITCHER_RATING_COLUMNS);
    static const std::string program_sql = fmt::format(
        "SELECT id, program_id, position, bats, throws, {}, {} FROM players "
        "WHERE program_id = ?1 AND status = 'rostered' ORDER BY id",
        HITTER_RATING_COLUMNS, PITCHER_RATING_COLUMNS);
    RosterMap rosters;
    // Stepped rather than collected: the whole league's rows are read once, straight into the rosters.
    db::Statement row = connection.cached(program_id ? program_sql : league_sql);
    if (program_id) row.bind(*program_id);
    while (row.step()) {
        const auto id = row.get<std::int64_t>(0);
        const Position position = parse_stored_position(row.get<std::string>(2));
        ProgramRoster& roster = rosters[row.get<std::int64_t>(1)];
        if (is_pitcher(position)) {
            sim::Pitcher p;
            p.id = id;
            p.listed = position;
            p.throws = hand_from_text(row.get<std::string>(4));
            p.ratings = read_scaled<sim::kPitchingCount>(row, kPitchingFirst);
            roster.pitchers.push_back(p);
        } else {
            sim::Hitter h;
            h.id = id;
            h.listed = position;
            h.bats = hand_from_text(row.get<std::string>(3));
            h.ratings = read_scaled<sim::kHittingCount>(row, kHittingFirst);
            roster.hitters.push_back(h);
        }
    }
    if (!program_id) {
        const auto by_id = [](const auto& a, const auto& b) { return a.id < b.id; };
        for (auto& [id, roster] : rosters) {
            std::sort(roster.hitters.begin(), roster.hitters.end(), by_id);
            std::sort(roster.pitchers.begin(), roster.pitchers.end(), by_id);
        }
    }
    return rosters;
}

}  // namespace bt
