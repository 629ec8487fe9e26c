// Budget, facilities and staff commands. Every command that changes the books checks the phase, then
// the user's program, runs its writes in one transaction of its own and answers the whole Budget view.

#include <cstdint>
#include <string>

#include "app/budget/budget_books.hpp"
#include "app/budget/budget_view.hpp"
#include "app/budget/coach_effects.hpp"
#include "app/budget/coach_hiring.hpp"
#include "app/budget/facility_arg.hpp"
#include "app/budget/facility_projects.hpp"
#include "app/command/dispatcher.hpp"
#include "app/db/transaction.hpp"
#include "app/game/game_row.hpp"
#include "engine/finance/allocation.hpp"
#include "engine/finance/coach_capacity.hpp"
#include "engine/json/write.hpp"

namespace bt {
namespace {

// The user's program in the budget phase; the phase is refused before the program is looked at.
std::int64_t budget_decision_program(const GameRow& game) {
    // Both checks come before the transaction is opened, so a refused command starts no writes.
    if (game.phase != Phase::ProgramInvestment) raise(AppError::fixed("budget decisions are made in the budget phase"));
    return require_user_program(game);
}

// Runs `change(program, year)` in one transaction after the budget decision's checks, then answers
// the Budget view as it stands.
template <typename Change>
OrderedJson budget_decision(OpenSave& save, Change change) {
    // The row is read once and used for the checks, the year and the answer. A change that altered
    // the game row would therefore be answered from the old one.
    const GameRow game = load_game_row(save.connection);
    const std::int64_t program_id = budget_decision_program(game);
    db::Transaction transaction(save.connection);
    change(program_id, game.year);
    // The commit is reached when the change returns normally; a refusal raised inside it leaves
    // the function first.
    transaction.commit();
    // The view is read back from the database after the commit, so it shows what was stored, not
    // what was asked for.
    return write_budget_view(build_budget_view(save.connection, game));
}

OrderedJson budget(OpenSave& save) {
    // The phase isn't checked, so the view can be read outside the budget phase, but
    // build_budget_view still requires a user program.
    return write_budget_view(build_budget_view(save.connection, load_game_row(save.connection)));
}

OrderedJson set_allocation(OpenSave& save, std::int64_t development, std::int64_t recruiting) {
    return budget_decision(save, [&](std::int64_t program_id, std::int64_t year) {
        set_budget_allocation(save.connection, program_id, year, development, recruiting);
    });
}

OrderedJson allocation_forecast(std::int64_t development, std::int64_t recruiting) {
    // The Budget view uses the same function for the stored allocations, so a forecast matches
    // what the view will show once those amounts are set. Nothing is read from a save or written.
    const AllocationEffects effects = allocation_effects(development, recruiting);
    OrderedJson out = OrderedJson::object();
    out["development_input"] = effects.development_input;
    out["bonus_pitches"] = effects.bonus_pitches;
    out["bonus_scouts"] = effects.bonus_scouts;
    return out;
}

OrderedJson start_project(OpenSave& save, FacilityKind kind) {
    return budget_decision(save, [&](std::int64_t program_id, std::int64_t year) {
        // The last argument tells a new level from a renovation: false here, true in renovate,
        // with the rest of the path shared.
        start_facility_project(save.connection, program_id, year, kind, false);
    });
}

OrderedJson renovate(OpenSave& save, FacilityKind kind) {
    return budget_decision(save, [&](std::int64_t program_id, std::int64_t year) {
        start_facility_project(save.connection, program_id, year, kind, true);
    });
}

OrderedJson coach_market(OpenSave& save) {
    // The user's program is passed on as it stands, without requiring one and without a phase
    // check, so the market can be looked at when no hire could be made.
    return write_staff_members(load_coach_market(save.connection, load_game_row(save.connection).user_program_id));
}

OrderedJson hire_coach(OpenSave& save, std::int64_t coach_id) {
    // The change is called with the year as well, but hiring and releasing have no use for it, so
    // both leave that parameter unnamed.
    return budget_decision(
        save, [&](std::int64_t program_id, std::int64_t) { hire_coach_into(save.connection, program_id, coach_id); });
}

OrderedJson fire_coach(OpenSave& save, std::int64_t coach_id) {
    return budget_decision(
        save, [&](std::int64_t program_id, std::int64_t) { release_assistant(save.connection, program_id, coach_id); });
}

}  // namespace

// This one stands outside the unnamed namespace, so code in other files can call it as well as the
// command table.
OrderedJson coach_effects(std::int32_t recruiting, std::int32_t scouting, std::int32_t development) {
    const CoachEffects effects = compute_coach_effects(recruiting, scouting, development);
    OrderedJson out = OrderedJson::object();
    out["pitches"] = effects.pitches;
    out["budget"] = effects.budget;
    out["scouts"] = effects.scouts;
    out["picks"] = effects.picks;
    OrderedJson next = OrderedJson::array();
    // A rating without a value is written as null rather than dropped, so the others keep their
    // positions in the array.
    for (const auto& rating : effects.next) next.push_back(json::nullable(rating));
    out["next"] = std::move(next);
    return out;
}

// The template arguments give each command's argument types in the order its handler takes them.
// Commands that need an open game use on_save; the two calculators use on_context, ignore the
// context and work from their arguments alone. Neighbouring arguments often share a type, so a
// swapped order would still compile.
void register_budget_commands(CommandTable& table) {
    table.on_save<>("budget", budget);
    table.on_save<std::int64_t, std::int64_t>("set_allocation", set_allocation);
    table.on_context<std::int64_t, std::int64_t>(
        "allocation_forecast", [](Context&, std::int64_t d, std::int64_t r) { return allocation_forecast(d, r); });
    table.on_save<FacilityKind>("start_project", start_project);
    table.on_save<FacilityKind>("renovate", renovate);
    table.on_save<>("coach_market", coach_market);
    table.on_save<std::int64_t>("hire_coach", hire_coach);
    table.on_save<std::int64_t>("fire_coach", fire_coach);
    table.on_context<std::int32_t, std::int32_t, std::int32_t>(
        "coach_effects",
        [](Context&, std::int32_t r, std::int32_t s, std::int32_t d) { return coach_effects(r, s, d); });
}

}  // namespace bt
