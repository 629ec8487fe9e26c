// The signing waves of recruiting week 5: the board rebuilt from the save, the waves run until the user
// must choose or nobody is open, and every wave of the run stored, with the close, in one transaction.

#include <variant>

#include "app/db/transaction.hpp"
#include "app/game/game_row.hpp"
#include "app/game/save_readers.hpp"
#include "app/recruiting/close_recruiting.hpp"
#include "app/recruiting/commitment_board.hpp"
#include "app/recruiting/recruiting_calendar.hpp"
#include "app/recruiting/recruiting_cycle.hpp"
#include "app/recruiting/world_loader.hpp"
#include "engine/recruiting/commitment/signing_run.hpp"

namespace bt {
namespace {

void store_wave(db::Connection& connection, std::int64_t year, const recruiting::WaveOutcome& wave) {
    for (const recruiting::Commitment& c : wave.signings) {
        connection.execute("INSERT INTO commitments (recruit_id, program_id, year, wave) VALUES (?1, ?2, ?3, ?4)",
                           c.recruit_id, c.program_id, year, std::int64_t{c.wave});
        connection.execute("UPDATE players SET program_id = ?1, status = 'rostered' WHERE id = ?2", c.program_id,
                           c.recruit_id);
    }
    connection.execute("UPDATE game SET signing_wave = signing_wave + 1 WHERE id = 1");
}

}  // namespace

void run_signing_wave(db::Connection& connection, const std::optional<std::vector<std::int64_t>>& user_signs,
                      bool finish) {
    const GameRow game = load_game_row(connection);
    if (game.phase != Phase::Recruiting || load_recruiting_week(connection) != kSigningWeek)
        raise(AppError::fixed(std::string(kSigningClosed)));
    const recruiting::RecruitingWorld world = load_recruiting_world(connection);
    recruiting::CommitmentBoard board = load_commitment_board(world, connection);

    // The waves are worked out in memory first: a refusal or a signing error in any wave writes nothing.
    auto ran = recruiting::run_signing_waves(world, board, {game.user_program_id, user_signs, finish});
    if (const auto* refusal = std::get_if<recruiting::SigningRefusal>(&ran))
        raise(AppError::fixed(std::string(refusal->text)));
    if (const auto* error = std::get_if<recruiting::SigningError>(&ran))
        raise(AppError::damaged(recruiting::signing_error_text(*error)));
    const recruiting::SigningRun& run = std::get<recruiting::SigningRun>(ran);

    db::Transaction tx(connection);
    for (const recruiting::WaveOutcome& wave : run.waves) store_wave(connection, game.year, wave);
    if (run.closes) close_recruiting(connection, game);
    tx.commit();
}

}  // namespace bt
