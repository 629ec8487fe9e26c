/*
 * Plays the schedule forward inside one transaction. Rosters, cards and the recent workload are
 * read once; then each pass of the loop finds the next unplayed day, fields both teams of each
 * game, simulates it, stores the result and adds its work to the logs in memory. The postseason
 * advances between days and can add games, so the next day is looked up afresh on each pass.
 * Season totals gather in a batch and are stored just before the commit.
 */
#include "app/season/day_simulation.hpp"

#include <fmt/format.h>

#include <map>

#include "app/db/transaction.hpp"
#include "app/error/error.hpp"
#include "app/game/game_row.hpp"
#include "app/game/save_readers.hpp"
#include "app/lineup/cards.hpp"
#include "app/lineup/rosters.hpp"
#include "app/season/game_workload.hpp"
#include "app/season/postseason_progress.hpp"
#include "app/season/record_game.hpp"
#include "app/season/team_staff.hpp"
#include "app/stats/season_totals.hpp"
#include "engine/sim/game/loop.hpp"
#include "engine/sim/game/stream.hpp"
#include "engine/sim/refusal.hpp"

namespace bt {
namespace {

// What every day of one call reads once, and the staff's lineups of the programs without a card, worked
// out the first time each takes the field.
struct League {
    GameRow game;
    RosterMap rosters;
    ResolvedCardMap cards;
    // Kept for the length of the call: a program's staff lineup is worked out from its hitters
    // once and reused on later days.
    std::map<std::int64_t, StaffLineup> staff_lineups;
};

// False for every game while the user has no program.
bool is_users(const League& league, const DayGame& game) {
    return league.game.user_program_id &&
           (game.home_id == *league.game.user_program_id || game.away_id == *league.game.user_program_id);
}

// Picks a program's side for the day: from its card if it has one, otherwise from the staff's
// lineup. A refusal from any step is caught here and raised again with the school's name.
sim::Side field_team(db::Connection& connection, League& league, std::int64_t program_id, const DayContext& context) {
    const ProgramRoster* roster = find_program_roster(league.rosters, program_id);
    const auto card = league.cards.find(program_id);
    try {
        // Thrown rather than raised directly, so that the handler below adds the school's name to
        // this case too.
        if (roster == nullptr) throw sim::StaffRefusal("it has no players");
        if (card != league.cards.end()) return choose_team_staff(*roster, &card->second, nullptr, context);
        auto staff = league.staff_lineups.find(program_id);
        if (staff == league.staff_lineups.end()) {
            // staff_lineup runs before the entry is made, so a refusal leaves nothing in the map.
            staff = league.staff_lineups.emplace(program_id, staff_lineup(roster->hitters)).first;
        }
        return choose_team_staff(*roster, nullptr, &staff->second, context);
    } catch (const sim::StaffRefusal& refusal) {
        const auto school = connection.query_optional("SELECT school FROM programs WHERE id = ?1", program_id);
        const std::string name = school ? school->get<std::string>(0) : fmt::format("program {}", program_id);
        raise(AppError::fixed(fmt::format("{} can't field a team: {}", name, refusal.what())));
    }
}

// A stage without any brackets counts as decided, just as one whose brackets all have a champion.
bool stage_undecided(db::Connection& connection, std::int64_t year, const std::string& stage) {
    return connection.query_value<bool>(
        "SELECT EXISTS(SELECT 1 FROM brackets WHERE year = ?1 AND stage = ?2 AND champion_id IS NULL)", year, stage);
}

}  // namespace

std::vector<DayGame> load_day_games(db::Connection& connection, std::int64_t year, std::int32_t day) {
    std::vector<DayGame> games;
    for (const db::Row& row : connection.query("SELECT id, stage, home_id, away_id, managed FROM games "
                                               "WHERE year = ?1 AND day = ?2 AND home_runs IS NULL ORDER BY id",
                                               year, day)) {
        DayGame game;
        std::tie(game.id, game.stage, game.home_id, game.away_id, game.managed) =
            row.as<std::int64_t, std::string, std::int64_t, std::int64_t, bool>();
        games.push_back(std::move(game));
    }
    return games;
}

void simulate_days(db::Connection& connection, std::int32_t last_day, const std::optional<std::string>& stage) {
    League league{load_game_row(connection), {}, {}, {}};
    league.rosters = load_rosters(connection, std::nullopt);
    league.cards = load_lineup_cards(connection, league.rosters);

    // Looked up before the transaction opens: with nothing left to play the call ends without
    // writing.
    const std::optional<std::int32_t> first_day = load_next_day(connection, league.game.year);
    if (!first_day) return;
    // The logs reach back far enough for the first day: if that is day 40, work from day 34 on is
    // loaded.
    PitchLog pitch_log = load_pitch_counts(connection, league.game.year, fitness_since(*first_day));
    AppearanceLog appearances = load_batting_days(connection, league.game.year, fitness_since(*first_day));

    db::Transaction transaction(connection);
    SeasonTotalsBatch totals{league.game.year, {}, {}};
    BoxLineStatements lines(connection);
    for (;;) {
        const std::optional<std::int32_t> day = load_next_day(connection, league.game.year);
        if (!day || *day > last_day) break;

        drop_stale_workload(*day, pitch_log, appearances);
        std::vector<DayGame> games = load_day_games(connection, league.game.year, *day);
        // Takes the user's managed game out of the day's list; the day's other games are still
        // played. A mark on a game that isn't the user's has no effect here.
        const bool users_game_waits =
            std::erase_if(games, [&](const DayGame& g) { return g.managed && is_users(league, g); }) > 0;
        for (const DayGame& game : games) {
            const DayContext context{pitch_log, appearances, *day, game.stage == "regular"};
            const sim::Side away = field_team(connection, league, game.away_id, context);
            const sim::Side home = field_team(connection, league, game.home_id, context);
            // The stream depends on the save's seed and the game's id, not on how many games this
            // call has already played.
            const sim::GameResult result =
                sim::simulate_game(away, home, context.regular, sim::game_stream(league.game.seed, game.id));
            record_game_result(connection, lines, game, result, is_users(league, game), totals);
            // Must follow each game, not each day, so that a later game on the same day sees the
            // pitches already thrown.
            add_game_workload(result, *day, league.game.seed, game.id, pitch_log, appearances);
        }
        advance_postseason(connection, league.game);

        // The waiting game is still unplayed, so without this stop load_next_day would keep
        // returning the same day.
        if (users_game_waits) break;
        if (stage && !stage_undecided(connection, league.game.year, *stage)) break;
    }
    // Nothing read above counts the totals: the call's games are added to them once, at its end.
    store_season_totals(connection, totals);
    // Results and totals are committed together, so the totals must be stored before this.
    transaction.commit();
}

}  // namespace bt
