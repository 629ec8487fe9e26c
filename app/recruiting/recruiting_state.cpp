/*
 * Gathers what the user's recruiting screen shows and turns it into JSON. load_recruiting_state
 * reads the game row and the calendar first, because the year and week decide what else is loaded:
 * scouting totals in a pitching week, the commitment board in the signing week, the class standing
 * after the pitching weeks. Parts that don't apply keep their defaults, and write_recruiting_state
 * writes them all the same, so the reply has the same keys in every week. Counts are held in 64
 * bits while they are worked out and narrowed by to_count at the end.
 */
#include "app/recruiting/recruiting_state.hpp"

#include <algorithm>
#include <limits>

#include "app/game/game_row.hpp"
#include "app/game/save_readers.hpp"
#include "app/recruiting/class_standing.hpp"
#include "app/recruiting/commitment_board.hpp"
#include "app/recruiting/pitch_allowance.hpp"
#include "app/recruiting/recruit_board.hpp"
#include "app/recruiting/recruiting_calendar.hpp"
#include "app/recruiting/scouting.hpp"
#include "app/recruiting/scouting_coverage.hpp"
#include "app/recruiting/world_loader.hpp"
#include "engine/recruiting/ai/signing.hpp"

namespace bt {
namespace {

// Holds a count within 32 unsigned bits instead of letting it wrap: -3 becomes 0, where a bare
// cast would give 4294967293.
std::uint32_t to_count(std::int64_t value) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::uint32_t>::max()));
}

std::vector<StaffPitchRow> load_staff_pitches(db::Connection& connection, std::int64_t program_id, std::int64_t year,
                                              std::int64_t week) {
    std::vector<StaffPitchRow> staff;
    // The comparison sorts as 0 or 1, so any role other than 'assistant' comes before the
    // assistants, and the id settles the order within each group.
    for (const auto& row : connection.query("SELECT id, first_name || ' ' || last_name, role, recruiting FROM coaches "
                                            "WHERE program_id = ?1 ORDER BY role = 'assistant', id",
                                            program_id)) {
        const auto [coach_id, name, role, recruiting] = row.as<std::int64_t, std::string, std::string, std::int64_t>();
        // Only the rating that is shown is held to 0..100; the allowance below is worked out from
        // the stored value.
        StaffPitchRow coach{coach_id, name, role,
                            static_cast<std::uint32_t>(std::clamp<std::int64_t>(recruiting, 0, 100))};
        coach.used = to_count(count_coach_pitches(connection, year, week, coach_id));
        coach.max = coach_pitch_allowance(connection, program_id, recruiting, role);
        staff.push_back(std::move(coach));
    }
    return staff;
}

// The signings the computer's rule would make for the user's program in the current wave, and the
// recruits still open on the commitment board.
void add_signing_period(db::Connection& connection, std::int64_t program_id, RecruitingState& state) {
    // The board is built on this world and the signing rule reads both, so they have to come from
    // the same load.
    const recruiting::RecruitingWorld world = load_recruiting_world(connection);
    const recruiting::CommitmentBoard board = load_commitment_board(world, connection);
    const recruiting::Leaders leaders = recruiting::board_leaders(board);
    const auto led = leaders.find(program_id);
    const auto open = board.open_slots.find(program_id);
    // A program that leads nobody has no entry among the leaders, and one missing from the slot
    // map has none to fill; the rule then gets an empty list or 0 slots instead of a failed
    // lookup.
    state.recommended_signings = recruiting::choose_signings(
        world, program_id, led == leaders.end() ? std::span<const std::int64_t>() : std::span(led->second),
        signees_by_position(world, program_id), open == board.open_slots.end() ? 0 : open->second, board.wave);
    state.on_board = to_count(static_cast<std::int64_t>(board.recruits.size()));
}

}  // namespace

RecruitingState load_recruiting_state(db::Connection& connection) {
    const GameRow game = load_game_row(connection);
    const std::int64_t program_id = require_user_program(game);

    RecruitingState state;
    state.week = load_recruiting_week(connection);
    state.wave = load_signing_wave(connection);
    state.coaches = load_staff_pitches(connection, program_id, game.year, state.week);
    // Outside the pitching weeks both totals stay 0. The sums run in 64 bits, so adding the
    // coaches can't wrap before to_count narrows them.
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
            .query_one(
                "SELECT COUNT(*) FILTER (WHERE hs_class < ?2), "
                "COUNT(*) FILTER (WHERE hs_class = ?2 AND stars IS NOT NULL), "
                "COUNT(*) FILTER (WHERE hs_class = ?2 AND stars IS NULL) "
                "FROM players WHERE program_id = ?1 AND status = 'rostered'",
                program_id, game.year)
            .as<std::int64_t, std::int64_t, std::int64_t>();
    const auto roster_limit =
        connection.query_one("SELECT roster_limit FROM programs WHERE id = ?1", program_id).get<std::int64_t>(0);
    if (state.week == kSigningWeek) add_signing_period(connection, program_id, state);
    // Any week past the pitching weeks qualifies here, while the recommendation above needs
    // exactly the signing week.
    if (state.week > kPitchingWeeks) {
        // Every stored wave counts.
        state.class_standing =
            rank_classes_through_wave(connection, game.year, program_id, std::numeric_limits<std::int64_t>::max());
    }
    state.coverage = load_coverage_count(connection, program_id);
    // With a limit of 40, 25 returning players, 6 signed recruits and 2 walk-ons, 7 spots are
    // open. A roster over its limit gives a negative number, which to_count turns into 0. The
    // recommendation doesn't use this number; it takes its slots from the commitment board.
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
    // Without a standing the key is still written, as null, so a reader can tell the pitching
    // weeks from a missing field.
    out["class"] = state.class_standing ? write_class_rank(*state.class_standing) : json::OrderedJson(nullptr);
    return out;
}

}  // namespace bt
