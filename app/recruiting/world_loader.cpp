#include "app/recruiting/world_loader.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "app/budget/facility_levels.hpp"
#include "app/error/error.hpp"
#include "app/game/game_row.hpp"
#include "app/game/stored_values.hpp"
#include "app/lineup/rating_columns.hpp"
#include "engine/finance/facility_kind.hpp"
#include "engine/ratings/ratings.hpp"
#include "engine/recruiting/interest.hpp"

namespace bt {
namespace {

using recruiting::RecruitProgram;

// The thirteen rating columns follow these leading columns in the class and depth queries.
constexpr int kClassRatingsAt = 11;
constexpr int kDepthRatingsAt = 2;

using ProgramIndex = std::unordered_map<std::int64_t, std::size_t>;

ProgramIndex index_programs(const std::vector<RecruitProgram>& programs) {
    ProgramIndex index;
    index.reserve(programs.size());
    for (std::size_t i = 0; i < programs.size(); ++i) index.emplace(programs[i].id, i);
    return index;
}

// A player or coach of a program the table does not hold is left out.
RecruitProgram* program_of(std::vector<RecruitProgram>& programs, const ProgramIndex& index, std::int64_t id) {
    const auto it = index.find(id);
    return it == index.end() ? nullptr : &programs[it->second];
}

std::vector<RecruitProgram> load_programs(db::Connection& connection) {
    std::vector<RecruitProgram> programs;
    for (const auto& row :
         connection.query("SELECT id, school, prestige, lat, lon, state, roster_limit, primary_color, "
                          "secondary_color FROM programs ORDER BY id")) {
        programs.push_back(read_program_row(row));
    }
    return programs;
}

void load_clubhouses(db::Connection& connection, std::int64_t year, std::vector<RecruitProgram>& programs,
                     const ProgramIndex& index) {
    for (const auto& [program_id, facilities] : load_all_facilities(connection, year)) {
        if (RecruitProgram* program = program_of(programs, index, program_id))
            program->facility_level = recruiting::clubhouse_interest_level(facilities);
    }
}

void load_depth(db::Connection& connection, std::int64_t year, std::vector<RecruitProgram>& programs,
                const ProgramIndex& index) {
    // Stepped through without keeping rows: the depth charts are every rostered player of the league. The
    // players_status index holds every column read here, so the table itself is not read.
    db::Statement row = connection.cached("SELECT program_id, position, " + std::string(kRatingColumns) +
                                          " FROM players\n         WHERE status = 'rostered' AND hs_class < ?1");
    row.bind(year);
    // Gathered first and counted, so that each list is made once at its length.
    struct Rostered {
        RecruitProgram* program = nullptr;
        Position position = Position::C;
        std::int32_t ovr = 0;
    };
    std::vector<Rostered> rostered;
    RatingSetBuffer ratings;
    while (row.step()) {
        RecruitProgram* program = program_of(programs, index, row.get<std::int64_t>(0));
        const Position position = parse_stored_position(row.get<std::string>(1));
        const std::int32_t ovr = overall_rating(position, read_player_ratings(row, kDepthRatingsAt, position, ratings));
        if (program != nullptr) rostered.push_back({program, position, ovr});
    }
    std::vector<std::array<std::size_t, kEnumCount<Position>>> counts(programs.size());
    for (const Rostered& player : rostered) {
        ++counts[static_cast<std::size_t>(player.program - programs.data())][enum_index(player.position)];
    }
    for (std::size_t p = 0; p < programs.size(); ++p) {
        for (std::size_t at = 0; at < kEnumCount<Position>; ++at) programs[p].depth[at].reserve(counts[p][at]);
    }
    for (const Rostered& player : rostered) player.program->depth[enum_index(player.position)].push_back(player.ovr);
    for (RecruitProgram& program : programs) {
        for (auto& list : program.depth) std::sort(list.begin(), list.end(), std::greater<>());
    }
}

void load_staff(db::Connection& connection, std::vector<RecruitProgram>& programs, const ProgramIndex& index) {
    for (const auto& row : connection.query("SELECT id, program_id, recruiting FROM coaches WHERE program_id IS NOT "
                                            "NULL ORDER BY role = 'assistant', id")) {
        const auto [coach_id, program_id, recruiting] = row.as<std::int64_t, std::int64_t, std::int64_t>();
        if (RecruitProgram* program = program_of(programs, index, program_id)) {
            program->staff.push_back(
                {coach_id, static_cast<std::uint8_t>(std::clamp<std::int64_t>(recruiting, 0, 100))});
        }
    }
}

}  // namespace

recruiting::RecruitProgram read_program_row(const db::Row& row) {
    RecruitProgram program;
    std::tie(program.id, program.school, program.prestige, program.lat, program.lon, program.state,
             program.roster_limit) =
        row.as<std::int64_t, std::string, std::int64_t, double, double, std::string, std::int64_t>();
    std::tie(program.primary_color, program.secondary_color) = read_colors(row, 7);
    return program;
}

std::pair<std::string, std::string> read_colors(const db::Row& row, int first) {
    const auto color = [&](int column) {
        return row.get<std::optional<std::string>>(column).value_or(std::string(recruiting::kMissingColor));
    };
    return {color(first), color(first + 1)};
}

std::vector<recruiting::Recruit> load_class_recruits(db::Connection& connection, std::int64_t year) {
    std::vector<recruiting::Recruit> recruits;
    // Read in the class index's order (by status, then id) and put in id order here: sorting them in
    // the query moves every column through its sorter.
    db::Statement row = connection.cached(
        "SELECT id, first_name, last_name, position, hometown, home_state, home_lat, home_lon, stars, potential,\n"
        "                CASE WHEN status = 'rostered' THEN program_id END, " +
        std::string(kRatingColumns) + "\n         FROM players WHERE hs_class = ?1 AND stars IS NOT NULL");
    row.bind(year);
    while (row.step()) {
        recruiting::Recruit recruit;
        std::string position;
        std::int64_t stars = 0;
        std::tie(recruit.id, recruit.first_name, recruit.last_name, position, recruit.hometown, recruit.home_state,
                 recruit.home_lat, recruit.home_lon, stars, recruit.potential, recruit.signed_with) =
            row.as<std::int64_t, std::string, std::string, std::string, std::string, std::string, double, double,
                   std::int64_t, std::string, std::optional<std::int64_t>>();
        recruit.position = parse_stored_position(position);
        recruit.stars = static_cast<std::uint8_t>(stars);
        recruit.ratings = read_player_ratings(row, kClassRatingsAt, recruit.position);
        recruit.ovr = overall_rating(recruit.position, recruit.ratings);
        recruits.push_back(std::move(recruit));
    }
    const auto by_id = [](const recruiting::Recruit& a, const recruiting::Recruit& b) { return a.id < b.id; };
    if (!std::is_sorted(recruits.begin(), recruits.end(), by_id)) std::sort(recruits.begin(), recruits.end(), by_id);
    return recruits;
}

recruiting::PitchGains load_pitch_gains(db::Connection& connection, std::int64_t year) {
    // The year's pitches sorted and summed here: grouping them in the query costs a sort of the table's
    // rows, or a lookup of each through the recruit index, several times what this does. The year's index
    // gives each program's pitches to a recruit one after another, so those are summed as they are read
    // and only one entry for each is sorted.
    struct Pitch {
        std::int64_t recruit_id = 0;
        std::int64_t program_id = 0;
        std::int64_t gain = 0;
    };
    std::vector<Pitch> pitches;
    db::Statement rows = connection.cached("SELECT recruit_id, program_id, gain FROM recruit_pitches WHERE year = ?1");
    rows.bind(year);
    while (rows.step()) {
        const Pitch pitch{rows.get<std::int64_t>(0), rows.get<std::int64_t>(1), rows.get<std::int64_t>(2)};
        if (!pitches.empty() && pitches.back().recruit_id == pitch.recruit_id &&
            pitches.back().program_id == pitch.program_id) {
            // The error the query's SUM gave.
            if (__builtin_add_overflow(pitches.back().gain, pitch.gain, &pitches.back().gain)) {
                raise(AppError::database("integer overflow"));
            }
        } else {
            pitches.push_back(pitch);
        }
    }
    std::sort(pitches.begin(), pitches.end(), [](const Pitch& a, const Pitch& b) {
        return std::pair{a.recruit_id, a.program_id} < std::pair{b.recruit_id, b.program_id};
    });
    recruiting::PitchGains gains;
    for (std::size_t i = 0; i < pitches.size();) {
        const Pitch& first = pitches[i];
        // The errors the query's SUM and the read of its column as 32 bits gave.
        std::int64_t sum = 0;
        for (; i < pitches.size() && pitches[i].recruit_id == first.recruit_id &&
               pitches[i].program_id == first.program_id;
             ++i) {
            if (__builtin_add_overflow(sum, pitches[i].gain, &sum)) raise(AppError::database("integer overflow"));
        }
        if (sum < std::numeric_limits<std::int32_t>::min() || sum > std::numeric_limits<std::int32_t>::max()) {
            raise(AppError::database(fmt::format("Integer {} out of range at index 2", sum)));
        }
        gains.emplace_hint(gains.end(), std::pair{first.recruit_id, first.program_id}, static_cast<std::int32_t>(sum));
    }
    return gains;
}

recruiting::RecruitingWorld load_class_world(db::Connection& connection) {
    const GameRow game = load_game_row(connection);
    recruiting::RecruitingWorld world;
    world.user_program_id = game.user_program_id;
    world.seed = game.seed;
    world.year = game.year;
    world.phase = game.phase;
    world.programs = load_programs(connection);
    world.recruits = load_class_recruits(connection, world.year);
    return world;
}

namespace {

// The class world with what interest reads: the programs' clubhouses, depth and staff and the year's
// pitch gains; no interest yet.
recruiting::RecruitingWorld load_world_before_interest(db::Connection& connection) {
    recruiting::RecruitingWorld world = load_class_world(connection);
    const ProgramIndex index = index_programs(world.programs);
    load_clubhouses(connection, world.year, world.programs, index);
    load_depth(connection, world.year, world.programs, index);
    load_staff(connection, world.programs, index);
    world.pitch_gains = load_pitch_gains(connection, world.year);
    return world;
}

}  // namespace

recruiting::RecruitingWorld load_recruiting_world(db::Connection& connection) {
    recruiting::RecruitingWorld world = load_world_before_interest(connection);
    world.interest = recruiting::compute_interest_matrix(world.recruits, world.programs, world.seed, world.pitch_gains);
    return world;
}

recruiting::RecruitingWorld load_recruiting_world_of(db::Connection& connection, std::int64_t recruit_id) {
    recruiting::RecruitingWorld world = load_world_before_interest(connection);
    world.interest.assign(world.recruits.size(), {});
    if (const auto index = recruiting::find_recruit(world, recruit_id)) {
        world.interest[*index] =
            std::move(recruiting::compute_interest_matrix(std::span(&world.recruits[*index], 1), world.programs,
                                                          world.seed, world.pitch_gains)
                          .front());
    }
    return world;
}

}  // namespace bt
