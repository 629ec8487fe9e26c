#include "app/recruiting/recruiting_state.hpp"

#include <algorithm>
#include <limits>

#include "app/game/game_row.hpp"
#include "app/recruiting/pitch_allowance.hpp"
#include "app/recruiting/scouting.hpp"
#include "app/recruiting/scouting_coverage.hpp"
#include "app/world/founding_year.hpp"

namespace bt {
namespace {

std::uint32_t to_count(std::int64_t value) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::uint32_t>::max()));
}

std::vector<StaffPitchRow> load_staff_pitches(db::Connection& connection, std::int64_t program_id, std::int64_t year,
                                              std::int64_t week) {
    std::vector<StaffPitchRow> staff;
    for (const auto& row : connection.query("SELECT id, first_name || ' ' || last_name, role, recruiting FROM coaches "
                                            "WHERE program_id = ?1 ORDER BY role = 'assistant', id",
                                            program_id)) {
        const auto [coach_id, name, role, recruiting] = row.as<std::int64_t, std::string, std::string, std::int64_t>();
        StaffPitchRow coach{coach_id, name, role, static_cast<std::uint32_t>(std::clamp<std::int64_t>(recruiting, 0, 100))};
        coach.used = to_count(count_coach_pitches(connection, year, week, coach_id));
        coach.max = coach_pitch_allowance(connection, program_id, recruiting, role);
        staff.push_back(std::move(coach));
    }
    return staff;
}

// The signing period's recommended signings and open recruits; nothing until the board can be rebuilt.
void add_signing_period(db::Connection&, RecruitingState&) {}

// The user's class standing through every stored wave; none until it can be read.
std::optional<recruiting::ClassStanding> load_class_standing(db::Connection&, std::int64_t, std::int64_t) {
    return std::nullopt;
}

}  // namespace

RecruitingState load_recruiting_state(db::Connection& connection) {
    const GameRow game = load_game_row(connection);
    const std::int64_t program_id = require_user_program(game);

    RecruitingState state;
    const auto calendar = connection.query_one("SELECT recruiting_week, signing_wave FROM game WHERE id = 1");
    std::tie(state.week, state.wave) = calendar.as<std::int32_t, std::int64_t>();
    state.coaches = load_staff_pitches(connection, program_id, game.year, state.week);
    if (state.week >= 1 && state.week <= kPitchingWeeks) {
        std::uint64_t used = 0;
        std::uint64_t max = 0;
        for (const auto& coach : load_scouting_capacity(connection, program_id, game.year, state.week)) {
            used += coach.used;
            max += coach.max;
        }
        state.scouts_used = to_count(static_cast<std::int64_t>(used));
        state.scouts_max = to_count(static_cast<std::int64_t>(max));
    }
    // Walk-ons (this year's class without stars) take spots as the signed recruits do.
    const auto [returning, signed_count, walk_ons] =
        connection
            .query_one("SELECT COUNT(*) FILTER (WHERE hs_class < ?2), "
                       "COUNT(*) FILTER (WHERE hs_class = ?2 AND stars IS NOT NULL), "
                       "COUNT(*) FILTER (WHERE hs_class = ?2 AND stars IS NULL) "
                       "FROM players WHERE program_id = ?1 AND status = 'rostered'",
                       program_id, game.year)
            .as<std::int64_t, std::int64_t, std::int64_t>();
    const auto roster_limit =
        connection.query_one("SELECT roster_limit FROM programs WHERE id = ?1", program_id).get<std::int64_t>(0);
    if (state.week == kSigningWeek) add_signing_period(connection, state);
    if (state.week > kPitchingWeeks) state.class_standing = load_class_standing(connection, game.year, program_id);
    state.coverage = load_coverage_count(connection, program_id);
    state.open_slots = to_count(roster_limit - returning - signed_count - walk_ons);
    state.signed_count = to_count(signed_count);
    return state;
}

json::OrderedJson write_recruiting_state(const RecruitingState& state) {
    json::OrderedJson coaches = json::OrderedJson::array();
    for (const StaffPitchRow& c : state.coaches) {
        coaches.push_back({{"coach_id", c.coach_id},
                           {"name", c.name},
                           {"role", c.role},
                           {"recruiting", c.recruiting},
                           {"used", c.used},
                           {"max", c.max}});
    }
    json::OrderedJson out = json::OrderedJson::object();
    out["week"] = state.week;
    out["wave"] = state.wave;
    out["coaches"] = std::move(coaches);
    out["scouts_used"] = state.scouts_used;
    out["scouts_max"] = state.scouts_max;
    out["coverage"] = state.coverage;
    out["open_slots"] = state.open_slots;
    out["recommended_signings"] = state.recommended_signings;
    out["signed"] = state.signed_count;
    out["on_board"] = state.on_board;
    out["class"] = nullptr;
    return out;
}

}  // namespace bt
