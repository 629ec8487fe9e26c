// Roster commands: the roster and ratings views, preseason position changes and releasing players.

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <string>
#include <tuple>
#include <vector>

#include "app/command/dispatcher.hpp"
#include "app/db/transaction.hpp"
#include "app/game/game_row.hpp"
#include "app/game/save_readers.hpp"
#include "app/game/stored_values.hpp"
#include "app/lineup/position_board.hpp"
#include "app/lineup/rating_columns.hpp"
#include "app/lineup/roster_players.hpp"
#include "engine/json/members.hpp"

namespace bt {
namespace {

// Takes the program from the caller, so the listing isn't tied to the user's own. The game row is
// needed only for its year, which turns each stored class into a label.
OrderedJson roster(OpenSave& save, std::int64_t program_id) {
    require_program(save.connection, program_id);
    const GameRow game = load_game_row(save.connection);
    const RosterView listing = load_roster_players(save.connection, program_id, game.year);
    OrderedJson out = OrderedJson::object();
    out["program"] = write_program_header(listing.program);
    write_roster_players(out, "players", listing.players);
    return out;
}

// A rostered player of the whole league with his program and its conference.
struct LeaguePlayer {
    RosterPlayer player;
    std::int64_t program_id = 0;
    std::string school;
    std::int64_t conference_id = 0;
    std::string conference;
};

// Works in three passes: read every rostered player, sort pointers to them, then write one flat
// array in that order. Each entry has the members of a roster player followed by four about his
// program and conference.
OrderedJson player_ratings(OpenSave& save) {
    const GameRow game = load_game_row(save.connection);
    // The columns of a roster player (0-22), then the program and its conference (23-26). The rows come
    // in table order and are sorted here by name and id, as the query's ORDER BY would with its binary
    // collation: sorting them in the query moves every column through its sorter.
    static const std::string sql = fmt::format(
        "SELECT p.id, p.first_name, p.last_name, p.position, p.hs_class, p.bats, p.throws, p.hometown, "
        "p.home_state, p.potential, {}, g.id, g.school, c.id, c.abbrev FROM players p "
        "JOIN programs g ON g.id = p.program_id JOIN conferences c ON c.id = g.conference_id "
        "WHERE p.status = 'rostered'",
        kRatingColumns);
    std::vector<LeaguePlayer> players;
    db::Statement rows = save.connection.cached(sql);
    while (rows.step()) {
        // read_roster_player counts on columns 0-22, so a column added to the select list ahead of
        // the program's id would shift both its reads and the four numbers here.
        players.push_back({read_roster_player(rows, game.year), rows.get<std::int64_t>(23), rows.get<std::string>(24),
                           rows.get<std::int64_t>(25), rows.get<std::string>(26)});
    }
    // The players stay where they were read; their places are sorted.
    std::vector<const LeaguePlayer*> order;
    order.reserve(players.size());
    // Pointers are taken only once the last player is in: a vector that grows moves its elements,
    // which would leave earlier pointers dangling.
    for (const LeaguePlayer& p : players) order.push_back(&p);
    std::sort(order.begin(), order.end(), [](const LeaguePlayer* a, const LeaguePlayer* b) {
        // The id decides between players of the same name, so the result doesn't depend on the
        // order in which the rows came.
        return std::tie(a->player.last_name, a->player.first_name, a->player.id) <
               std::tie(b->player.last_name, b->player.first_name, b->player.id);
    });
    OrderedJson list = json::array_with_room(order.size());
    for (const LeaguePlayer* p : order) {
        // The four extra places are for the members appended below; the count goes up with any
        // member added there.
        OrderedJson out = json::object_with_room(kRosterPlayerMembers + 4);
        write_roster_player_members(out, p->player);
        json::append_member(out, "program_id", p->program_id);
        json::append_member(out, "school", p->school);
        json::append_member(out, "conference_id", p->conference_id);
        json::append_member(out, "conference", p->conference);
        list.push_back(std::move(out));
    }
    return list;
}

OrderedJson position_board(OpenSave& save) {
    const GameRow game = load_game_row(save.connection);
    return write_position_board(build_position_board(save.connection, require_user_program(game), game.year));
}

// Moves one of the user's players to another position and answers with the board as it then
// stands. Every check comes before the transaction, so a refused move writes nothing.
OrderedJson relist_player(OpenSave& save, std::int64_t player_id, const std::string& code) {
    db::Connection& db = save.connection;
    const GameRow game = load_game_row(db);
    const std::optional<Position> target = from_text<Position>(code);
    if (!target) raise(AppError::fixed("no such position"));
    if (game.phase != Phase::Preseason) raise(AppError::fixed("positions change in the preseason"));
    const std::int64_t program_id = require_user_program(game);

    // An unknown id, a player of another program and a departed one all come back as no row, and
    // so share one refusal.
    const auto row = db.query_optional(
        "SELECT position, hs_class FROM players WHERE id = ?1 AND program_id = ?2 AND status = 'rostered'", player_id,
        program_id);
    if (!row) raise(AppError::fixed("that player isn't on your roster"));
    // A class equal to the game's year is the one class_label shows as "IN": he is on the roster
    // already but can't be moved yet.
    if (row->get<std::int64_t>(1) == game.year) raise(AppError::fixed("signees arrive next season"));
    const Position listed = parse_stored_position(row->get<std::string>(0));
    // Together the next two checks keep a player in his group. The position chooses which rating
    // columns are read, and only his own group's are filled, so crossing over would read the empty
    // set.
    if (is_pitcher(listed) && !is_pitcher(*target)) raise(AppError::fixed("pitchers move between SP and RP"));
    if (!is_pitcher(listed) && is_pitcher(*target)) raise(AppError::fixed("hitters can't move to the mound"));
    if (was_trained(db, player_id, game.year)) {
        raise(AppError::fixed("he's already been trained at his position this preseason"));
    }

    // Asking for the position he already has is no error: nothing is written and the board is
    // returned.
    if (*target != listed) {
        // The record of where he came from and his new position change together.
        db::Transaction tx(db);
        // Only the first move of the year stores a position, so the record keeps where he started.
        // A player listed at C who moves to DH gets a record of C; a further move leaves it alone;
        // a move back to C deletes it, as if he had never moved.
        const std::optional<std::string> from = load_from_position(db, player_id, game.year);
        if (!from) {
            db.execute("INSERT INTO position_changes (player_id, year, from_position) VALUES (?1, ?2, ?3)", player_id,
                       game.year, to_text(listed));
        } else if (*from == to_text(*target)) {
            db.execute("DELETE FROM position_changes WHERE player_id = ?1 AND year = ?2", player_id, game.year);
        }
        // The id alone is enough here, as the query above has already tied the player to the
        // user's program.
        db.execute("UPDATE players SET position = ?1 WHERE id = ?2", to_text(*target), player_id);
        tx.commit();
    }
    // Built after the commit, so the answer shows the new position.
    return write_position_board(build_position_board(db, program_id, game.year));
}

// Releasing keeps the player's row and changes only its status, which takes him out of the queries
// that ask for 'rostered'.
OrderedJson release_player(OpenSave& save, std::int64_t player_id) {
    const GameRow game = load_game_row(save.connection);
    if (game.phase != Phase::RosterAttrition) {
        raise(AppError::fixed("players can only be released during roster turnover"));
    }
    // The conditions sit in the UPDATE itself, so one statement both checks and writes. No changed
    // row means the id is unknown, belongs to another program or has already departed.
    const std::int64_t changed = save.connection.execute(
        "UPDATE players SET status = 'departed' WHERE id = ?1 AND program_id = ?2 AND status = 'rostered'", player_id,
        game.user_program_id);
    if (changed == 0) raise(AppError::fixed("that player isn't on your roster"));
    // Becomes a JSON null: success has nothing to report.
    return nullptr;
}

}  // namespace

// The template arguments are the types of a command's arguments after the save, in the order of
// the handler's parameters; the two must be changed together.
void register_roster_commands(CommandTable& table) {
    table.on_save<std::int64_t>("roster", roster);
    table.on_save<>("player_ratings", player_ratings);
    table.on_save<>("position_board", position_board);
    table.on_save<std::int64_t, std::string>("relist_player", relist_player);
    table.on_save<std::int64_t>("release_player", release_player);
}

}  // namespace bt
