/*
 * Builds the position board by joining a program's roster with the year's position changes and
 * training picks, and writes it as JSON. build_position_board loads both sets once for the whole
 * year, then looks each player up by id, which spares a query per player. load_from_position and
 * was_trained answer the same two questions for a single player directly from the tables.
 */
#include "app/lineup/position_board.hpp"

#include <map>

#include "app/game/stored_values.hpp"
#include "app/lineup/roster_players.hpp"
#include "engine/core/enum_json.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt {
namespace {

constexpr std::array<Position, 9> kHitterSpots{Position::C,  Position::FirstBase, Position::SecondBase,
                                               Position::SS, Position::ThirdBase, Position::LF,
                                               Position::CF, Position::RF,        Position::DH};
constexpr std::array<Position, 2> kPitcherRoles{Position::SP, Position::RP};

// The result has nine values for a hitter and two for a pitcher, in the order of the arrays above.
// It carries no position names, so a reader needs the player's group to tell what each value
// means.
std::vector<std::int32_t> ovr_at_each(const RosterPlayer& player) {
    std::vector<std::int32_t> ovr;
    // Generic because the two arrays have different sizes and therefore different types.
    const auto add = [&](const auto& positions) {
        for (const Position p : positions) ovr.push_back(overall_rating(p, player.ratings));
    };
    if (is_pitcher(player.position)) {
        add(kPitcherRoles);
    } else {
        add(kHitterSpots);
    }
    return ovr;
}

}  // namespace

std::set<std::int64_t> load_trained_players(db::Connection& connection, std::int64_t year) {
    std::set<std::int64_t> ids;
    for (const db::Row& row : connection.query("SELECT DISTINCT player_id FROM training WHERE year = ?1", year)) {
        ids.insert(row.get<std::int64_t>(0));
    }
    return ids;
}

bool was_trained(db::Connection& connection, std::int64_t player_id, std::int64_t year) {
    // EXISTS gives one row holding 0 or 1 even when nothing matches, so query_value has a row to
    // read.
    return connection.query_value<bool>("SELECT EXISTS (SELECT 1 FROM training WHERE player_id = ?1 AND year = ?2)",
                                        player_id, year);
}

// Returns the stored text unparsed, unlike the board, which turns it into a Position.
std::optional<std::string> load_from_position(db::Connection& connection, std::int64_t player_id, std::int64_t year) {
    const auto row = connection.query_optional(
        "SELECT from_position FROM position_changes WHERE player_id = ?1 AND year = ?2", player_id, year);
    if (!row) return std::nullopt;
    return row->get<std::string>(0);
}

std::vector<BoardRow> build_position_board(db::Connection& connection, std::int64_t program_id, std::int64_t year) {
    const RosterView roster = load_roster_players(connection, program_id, year);
    std::map<std::int64_t, std::string> from_positions;
    for (const db::Row& row :
         connection.query("SELECT player_id, from_position FROM position_changes WHERE year = ?1", year)) {
        // Covers players of all programs, since the query filters by year alone. emplace keeps the
        // first row if a player had several.
        from_positions.emplace(row.get<std::int64_t>(0), row.get<std::string>(1));
    }
    const std::set<std::int64_t> trained = load_trained_players(connection, year);

    std::vector<BoardRow> board;
    for (const RosterPlayer& p : roster.players) {
        if (p.class_label == "IN") continue;  // a signee who arrives next season
        // Without a change this year the original position equals the listed one. A player now
        // listed at second base whose row names shortstop gets shortstop as original and second
        // base as listed.
        const auto from = from_positions.find(p.id);
        board.push_back(BoardRow{
            .id = p.id,
            .name = p.first_name + " " + p.last_name,
            .class_label = p.class_label,
            .potential = p.potential,
            .listed = p.position,
            .original = from == from_positions.end() ? p.position : parse_stored_position(from->second),
            .ovr_at = ovr_at_each(p),
            .trained = trained.contains(p.id),
        });
    }
    return board;
}

// Keeps the board's order; an empty board gives an empty array.
json::OrderedJson write_position_board(const std::vector<BoardRow>& board) {
    json::OrderedJson list = json::OrderedJson::array();
    for (const BoardRow& row : board) {
        json::OrderedJson out = json::OrderedJson::object();
        out["id"] = row.id;
        out["name"] = row.name;
        out["class"] = row.class_label;
        out["potential"] = row.potential;
        write_position_field(out, "listed", row.listed);
        write_position_field(out, "original", row.original);
        write_int_array_field(out, "ovr_at", row.ovr_at);
        out["trained"] = row.trained;
        list.push_back(std::move(out));
    }
    return list;
}

}  // namespace bt
