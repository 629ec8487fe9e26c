// The user's preseason training: spending a pick and listing the year's picks.

#include <cstdint>
#include <string>

#include "app/command/dispatcher.hpp"
#include "app/db/transaction.hpp"
#include "app/development/training_model.hpp"
#include "app/game/game_row.hpp"
#include "app/game/stored_values.hpp"
#include "engine/development/rating_sets.hpp"

namespace bt {
namespace {

// The refusals come in a fixed order and a refused pick writes nothing; the rating and its training row
// are written together.
OrderedJson train(OpenSave& save, std::int64_t player_id, std::uint64_t rating) {
    db::Connection& db = save.connection;
    const GameRow game = load_game_row(db);
    // The phase is checked before anything about the player, so outside the preseason this is the
    // refusal whatever the other arguments are.
    if (game.phase != Phase::Preseason) raise(AppError::fixed("training picks are made in the preseason"));
    const std::int64_t program_id = require_user_program(game);
    // The program is part of the condition, so an unknown id, another program's player and one no
    // longer rostered all get the same refusal.
    const auto listed =
        db.query_optional("SELECT position FROM players WHERE id = ?1 AND program_id = ?2 AND status = 'rostered'",
                          player_id, program_id);
    if (!listed) raise(AppError::fixed("that player isn't on your roster"));
    const Position position = parse_stored_position(listed->get<std::string>(0));
    // The rating is a zero-based index into the position's set: with 8 columns, 0 to 7 pass and 8
    // is refused. This must precede the next check, which turns the index into a label.
    if (rating >= rating_columns(position).size()) raise(AppError::fixed("no such rating"));
    if (already_trained(db, player_id, game.year, rating_label(position, rating))) {
        raise(AppError::fixed("that rating has already been trained this preseason"));
    }
    const TrainingSlots slots = load_training_slots(db, program_id);
    // With 3 slots, a count of 2 still lets this pick through and a count of 3 refuses it.
    if (count_used_picks(db, program_id, game.year) >= slots.slots) raise(AppError::fixed("no training picks left"));

    // The checks above only read, so the transaction opens just before the writes. If recording
    // raises an error, tx is dropped without its commit and both writes are undone.
    db::Transaction tx(db);
    const std::int32_t gain = record_training_pick(db, game, player_id, rating,
                                                   load_growth_multipliers(db, program_id, slots.staff_development));
    tx.commit();
    return gain;
}

OrderedJson training(OpenSave& save) {
    db::Connection& db = save.connection;
    const GameRow game = load_game_row(db);
    const std::int64_t program_id = require_user_program(game);
    const TrainingSlots slots = load_training_slots(db, program_id);
    OrderedJson picks = OrderedJson::array();
    // The join and filters match those of count_used_picks, so the picks listed here are the ones
    // counted against the slots when training. Both go by the player's present program.
    for (const db::Row& row : db.query("SELECT t.player_id, t.rating, t.gain FROM training t JOIN players p ON "
                                       "p.id = t.player_id WHERE p.program_id = ?1 AND t.year = ?2 ORDER BY "
                                       "t.player_id, t.rating",
                                       program_id, game.year)) {
        OrderedJson pick = OrderedJson::object();
        pick["player_id"] = row.get<std::int64_t>(0);
        pick["rating"] = row.get<std::string>(1);
        pick["gain"] = row.get<std::int64_t>(2);
        picks.push_back(std::move(pick));
    }
    OrderedJson out = OrderedJson::object();
    // The size has to be taken before picks is moved into the result below.
    out["used"] = picks.size();
    out["max"] = slots.slots;
    out["picks"] = std::move(picks);
    return out;
}

}  // namespace

void register_development_commands(CommandTable& table) {
    table.on_save<std::int64_t, std::uint64_t>("train", train);
    table.on_save<>("training", training);
}

}  // namespace bt
