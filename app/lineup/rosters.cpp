#include "app/lineup/rosters.hpp"

#include <fmt/format.h>
#include <string>

#include "app/game/stored_values.hpp"
#include "app/lineup/rating_columns.hpp"

namespace bt {
namespace {

// Columns of the roster statement: id, program_id, position, bats, throws, then the rating block.
constexpr int kHittingFirst = 5;
constexpr int kPitchingFirst = kHittingFirst + static_cast<int>(sim::kHittingCount);
constexpr int kPitchingEnd = kPitchingFirst + static_cast<int>(sim::kPitchingCount);

template <std::size_t N>
std::array<double, N> to_scale(const std::vector<std::int32_t>& tenths) {
    std::array<double, N> ratings{};
    for (std::size_t i = 0; i < N; ++i) ratings[i] = tenths[i] / 10.0;
    return ratings;
}

}  // namespace

Hand hand_from_text(std::string_view text) {
    if (text == "L") return Hand::Left;
    if (text == "S") return Hand::Switch;
    return Hand::Right;
}

RosterMap load_rosters(db::Connection& connection, std::optional<std::int64_t> program_id) {
    // One program's players are found by its index; the whole league's by a scan.
    static const std::string league_sql = fmt::format(
        "SELECT id, program_id, position, bats, throws, {}, {} FROM players WHERE status = 'rostered' ORDER BY id",
        HITTER_RATING_COLUMNS, PITCHER_RATING_COLUMNS);
    static const std::string program_sql = fmt::format(
        "SELECT id, program_id, position, bats, throws, {}, {} FROM players "
        "WHERE program_id = ?1 AND status = 'rostered' ORDER BY id",
        HITTER_RATING_COLUMNS, PITCHER_RATING_COLUMNS);
    RosterMap rosters;
    for (const db::Row& row : program_id ? connection.query(program_sql, *program_id) : connection.query(league_sql)) {
        const auto id = row.get<std::int64_t>(0);
        const Position position = parse_stored_position(row.get<std::string>(2));
        ProgramRoster& roster = rosters[row.get<std::int64_t>(1)];
        if (is_pitcher(position)) {
            sim::Pitcher p;
            p.id = id;
            p.listed = position;
            p.throws = hand_from_text(row.get<std::string>(4));
            p.ratings = to_scale<sim::kPitchingCount>(read_rating_columns(row, kPitchingFirst, kPitchingEnd));
            roster.pitchers.push_back(p);
        } else {
            sim::Hitter h;
            h.id = id;
            h.listed = position;
            h.bats = hand_from_text(row.get<std::string>(3));
            h.ratings = to_scale<sim::kHittingCount>(read_rating_columns(row, kHittingFirst, kPitchingFirst));
            roster.hitters.push_back(h);
        }
    }
    return rosters;
}

}  // namespace bt
