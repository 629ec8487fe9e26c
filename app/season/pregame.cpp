/*
 * Gathers what both teams' staffs need for one game day and lets them choose their sides.
 * build_pregame loads rosters, lineup cards and recent workloads of the two programs into shared
 * maps, then runs the same local function for away and home; only the user's side takes the pick,
 * after checked_order has turned its batting order into roster places.
 */
#include "app/season/pregame.hpp"

#include "app/error/error.hpp"
#include "app/game/game_row.hpp"
#include "app/lineup/cards.hpp"
#include "app/lineup/rosters.hpp"
#include "app/season/game_workload.hpp"
#include "app/season/team_staff.hpp"
#include "engine/sim/manager/lineup.hpp"

namespace bt {
namespace {

// The pick's batting order as roster places, checked.
std::vector<sim::Assignment> checked_order(const ProgramRoster& roster, const std::vector<Slot>& order) {
    std::vector<sim::Assignment> assignments;
    // Batting order is kept, and the first unknown player ends the work. The lineup check waits
    // until all slots are converted because it judges the order as a whole.
    for (const Slot& slot : order) {
        const auto hitter = find_hitter(roster, slot.player_id);
        if (!hitter) raise(AppError::fixed("he isn't on your roster"));
        assignments.push_back(sim::Assignment{*hitter, slot.position});
    }
    if (const auto refusal = sim::check_lineup(assignments)) raise(AppError::fixed(std::string(*refusal)));
    return assignments;
}

}  // namespace

PregameSides build_pregame(db::Connection& connection, const GameSlot& game, std::int32_t day,
                           std::optional<std::int64_t> user_program_id, const std::optional<Pick>& pick) {
    const GameRow row = load_game_row(connection);
    RosterMap rosters = load_rosters(connection, game.away_id);
    rosters.merge(load_rosters(connection, game.home_id));
    const ResolvedCardMap cards = load_lineup_cards(connection, rosters);
    // The two teams' players' logs only: nobody else's workload counts in their choices.
    PitchLog pitch_log = load_pitch_counts(connection, row.year, fitness_since(day), game.away_id);
    pitch_log.merge(load_pitch_counts(connection, row.year, fitness_since(day), game.home_id));
    AppearanceLog appearances = load_batting_days(connection, row.year, fitness_since(day), game.away_id);
    appearances.merge(load_batting_days(connection, row.year, fitness_since(day), game.home_id));
    // Both sides are chosen from this one context, so the same day and the same workload window
    // apply to each.
    const DayContext context{pitch_log, appearances, day, game.stage == "regular"};

    auto side_of = [&](std::int64_t program_id) {
        const ProgramRoster* roster = find_program_roster(rosters, program_id);
        if (roster == nullptr) raise(AppError::fixed("no roster"));
        const auto card = cards.find(program_id);
        // A program without a stored card is passed on as null instead of being refused; only a
        // missing roster is an error.
        const ResolvedCard* resolved = card == cards.end() ? nullptr : &card->second;
        // An empty user_program_id compares unequal to every id, so without a user program both
        // sides are left to their staffs.
        if (!pick || user_program_id != program_id) return choose_team_staff(*roster, resolved, nullptr, context);
        // Stays empty when the pick names no batting order, so a pick may set the starter alone.
        std::optional<std::vector<sim::Assignment>> order;
        if (pick->order) order = checked_order(*roster, *pick->order);
        return choose_team_staff(*roster, resolved, nullptr, context, pick->starter, order);
    };
    sim::Side away = side_of(game.away_id);
    sim::Side home = side_of(game.home_id);
    return PregameSides{std::move(away), std::move(home)};
}

}  // namespace bt
