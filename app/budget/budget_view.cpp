/*
 * The whole Budget screen is gathered into a BudgetView and then written as JSON, with all
 * database reads in the first step and none in the second. The program's books are loaded once and
 * feed the history, the allocation effects, the gate figures and the facility views, so these
 * parts agree with each other. Commands that change the books answer with this same view. Optional
 * parts are written as null rather than left out, which keeps the set of keys constant.
 */
#include "app/budget/budget_view.hpp"

#include "app/budget/booster_views.hpp"
#include "app/budget/budget_books.hpp"
#include "app/budget/facility_levels.hpp"
#include "app/budget/facility_projects.hpp"
#include "app/game/naming_store.hpp"
#include "engine/json/write.hpp"

namespace bt {
namespace {

json::OrderedJson write_effect(const FacilityEffect& effect) {
    json::OrderedJson out = json::OrderedJson::object();
    out["growth"] = json::nullable(effect.growth);
    out["appeal"] = json::nullable(effect.appeal);
    out["ticket"] = json::nullable(effect.ticket);
    return out;
}

json::OrderedJson write_facility_view(const FacilityView& f) {
    json::OrderedJson out = json::OrderedJson::object();
    out["kind"] = to_text(f.kind);
    out["label"] = f.label;
    out["level"] = f.level;
    out["opened_year"] = f.opened_year;
    out["condition"] = to_text(f.condition);
    out["effective"] = f.effective;
    out["capacity"] = json::nullable(f.capacity);
    out["upkeep"] = f.upkeep;
    out["effect"] = write_effect(f.effect);
    out["earned"] = json::nullable(f.earned);
    // Null is set first and replaced if there is a payback; this fixes the key's place in the
    // ordered object either way. Building, next and renovation below work the same way.
    out["payback"] = nullptr;
    if (f.payback) {
        out["payback"] = json::OrderedJson{{"cost", f.payback->cost},
                                           {"returned", f.payback->returned},
                                           {"paid_year", json::nullable(f.payback->paid_year)}};
    }
    out["building"] = nullptr;
    // This is a two-element array, the level and then the year it is ready, unlike the keyed
    // objects around it. A project to level 3 ready in 2031 is written as [3, 2031].
    if (f.building) out["building"] = json::OrderedJson::array({f.building->to_level, f.building->ready_year});
    out["renovating"] = f.renovating;
    out["next"] = nullptr;
    if (f.next) {
        json::OrderedJson next = json::OrderedJson::object();
        next["level"] = f.next->level;
        next["cost"] = f.next->cost;
        next["ready_year"] = f.next->ready_year;
        next["upkeep"] = f.next->upkeep;
        next["capacity"] = json::nullable(f.next->capacity);
        // The next level's effect has the same shape as the present one, so the two can be
        // compared key by key.
        next["effect"] = write_effect(f.next->effect);
        next["new_fans"] = json::nullable(f.next->new_fans);
        next["gain"] = json::nullable(f.next->gain);
        next["payback_seasons"] = json::nullable(f.next->payback_seasons);
        out["next"] = std::move(next);
    }
    out["renovation"] = nullptr;
    if (f.renovation) {
        out["renovation"] = json::OrderedJson{{"cost", f.renovation->cost}, {"ready_year", f.renovation->ready_year}};
    }
    return out;
}

// The cast gives both branches one type, and a year without books becomes null.
json::OrderedJson nullable_books(const std::optional<BudgetYear>& books) {
    return books ? write_budget_year(*books) : json::OrderedJson(nullptr);
}

}  // namespace

BudgetView build_budget_view(db::Connection& connection, const GameRow& game) {
    // A game without a user program is refused here, before anything is read for the view.
    const std::int64_t program_id = require_user_program(game);
    BudgetView view;
    // The grant column may be NULL and is read as an optional, while the reserves must have a
    // value.
    const auto [reserves, grant] =
        connection.query_one("SELECT reserves, university_grant FROM programs WHERE id = ?1", program_id)
            .as<std::int64_t, std::optional<std::int64_t>>();
    view.reserves = reserves;
    view.grant = grant;
    const std::vector<BudgetYear> books = load_budget_ledger(connection, program_id);
    view.books = budget_history(books, reserves);
    // Without books for the current year the effects are those of spending nothing, so the view
    // has figures to show.
    view.effects = view.books.current
                       ? allocation_effects(view.books.current->development, view.books.current->recruiting)
                       : allocation_effects(0, 0);

    const Facilities facilities = load_facilities(connection, program_id, game.year);
    const std::vector<OpenProject> open = load_open_projects(connection, program_id);
    const std::vector<FinishedUpgrade> finished = load_finished_upgrades(connection, program_id);
    // The gate figures can be missing for two reasons, no current books or none from gate_of, and
    // the facility views accept that.
    const std::optional<GateFigures> gate = view.books.current ? gate_of(*view.books.current) : std::nullopt;
    view.facilities = build_facility_views(facilities, open, finished, books, game.year, gate);

    const Naming naming = load_naming(connection);
    // MAX over an empty table returns one row holding NULL, so before the first season this is an
    // empty optional and not a missing row. It covers the seasons of all programs.
    const auto last_season = connection.query_value<std::optional<std::int64_t>>("SELECT MAX(year) FROM seasons");
    // The span below points at this value, so it needs a name and has to live until the call is
    // done.
    const db::Value program = program_id;
    view.boosters = load_boosters_where(connection, naming, last_season, kBoostersOfProgram, std::span(&program, 1));
    // Before the first season the year is bound as NULL. A comparison with NULL is not true in
    // SQL, so the departed list comes back empty without a special case.
    const std::array<db::Value, 2> left{program_id, last_season ? db::Value(*last_season) : db::Value(db::null)};
    view.departed = load_boosters_where(connection, naming, last_season, kBoostersWhoLeft, left);
    view.staff = load_budget_staff(connection, program_id);
    return view;
}

json::OrderedJson write_budget_view(const BudgetView& view) {
    json::OrderedJson out = json::OrderedJson::object();
    out["reserves"] = view.reserves;
    out["current"] = nullable_books(view.books.current);
    out["previous"] = nullable_books(view.books.previous);
    json::OrderedJson history = json::OrderedJson::array();
    for (const LedgerYear& year : view.books.history) {
        json::OrderedJson entry = write_budget_year(year.books);
        // A history entry is a year's books with one more key, that year's reserves, added at the
        // end; current and previous don't carry it.
        entry["reserves"] = year.reserves;
        history.push_back(std::move(entry));
    }
    out["history"] = std::move(history);
    out["grant"] = json::nullable(view.grant);
    out["development_input"] = view.effects.development_input;
    out["bonus_pitches"] = view.effects.bonus_pitches;
    out["bonus_scouts"] = view.effects.bonus_scouts;
    json::OrderedJson facilities = json::OrderedJson::array();
    for (const FacilityView& f : view.facilities) facilities.push_back(write_facility_view(f));
    out["facilities"] = std::move(facilities);
    out["boosters"] = write_booster_views(view.boosters);
    out["departed"] = write_booster_views(view.departed);
    out["staff"] = write_staff_members(view.staff.staff);
    out["staff_development"] = view.staff.staff_development;
    return out;
}

}  // namespace bt
