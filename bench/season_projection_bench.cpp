// One season projection (a thousand seasons: the open regular-season games, the conference
// tournaments and the national tournament) of the built-in league at the start of its regular
// season, under the default rules. Built from engine code alone: the schedule of the year and every
// program's strengths from its first roster as its staff would field it. Target: under 300 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/preview/league_projection.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/schedule/schedule.hpp"
#include "engine/universe/universe.hpp"
#include "engine/world/initial_roster.hpp"
#include "tests/support/builtin_league.hpp"

namespace {

constexpr std::int64_t kProjectionSeed = 2027;
constexpr std::int64_t kProjectionYear = 2027;

bt::UnitStrengths first_roster_strengths(const std::vector<bt::GeneratedPlayer>& players) {
    std::vector<bt::sim::Hitter> hitters;
    std::vector<bt::sim::Pitcher> pitchers;
    for (const bt::GeneratedPlayer& player : players) {
        if (bt::is_pitcher(player.position)) {
            bt::sim::Pitcher p;
            for (std::size_t i = 0; i < p.ratings.size(); ++i) p.ratings[i] = player.ratings[i] / 10.0;
            p.listed = player.position;
            pitchers.push_back(p);
        } else {
            bt::sim::Hitter h;
            for (std::size_t i = 0; i < h.ratings.size(); ++i) h.ratings[i] = player.ratings[i] / 10.0;
            h.listed = player.position;
            hitters.push_back(h);
        }
    }
    return bt::staff_strength(hitters, pitchers);
}

bt::LeagueSeason builtin_season() {
    const bt::Universe universe = bt::builtin_universe();
    const std::vector<bt::ScheduleProgram> programs = bt::test::builtin_schedule_programs();

    bt::LeagueSeason season;
    season.seed = kProjectionSeed;
    season.year = kProjectionYear;
    bt::Rng schedule_rng = bt::derive_stream(kProjectionSeed, bt::tags::kSchedule, kProjectionYear);
    for (const bt::ScheduledGame& g :
         bt::build_schedule(programs, season.rules.conference_weekends, season.rules.midweek_games, schedule_rng)) {
        season.games.push_back(bt::SeasonGameRow{g.home_id, g.away_id, g.conference, std::nullopt, std::nullopt});
    }

    const bt::WorldData world = bt::load_world_data();
    std::vector<std::uint8_t> prestiges;
    for (const bt::Program& p : universe.programs) prestiges.push_back(p.prestige);
    bt::Rng templates_rng = bt::rng_new(kProjectionSeed, bt::increments::kRosterTemplates);
    const std::vector<std::size_t> templates = bt::assign_initial_templates(prestiges, templates_rng);
    bt::Rng world_rng = bt::rng_new(kProjectionSeed, bt::increments::kWorld);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const bt::Program& program = universe.programs[i];
        season.conferences[programs[i].id] = programs[i].conference_id;
        season.strengths[programs[i].id] = first_roster_strengths(bt::generate_initial_roster(
            world, templates[i], static_cast<std::int32_t>(kProjectionYear), world_rng, program.lat, program.lon));
    }
    return season;
}

void BM_project_builtin_season(benchmark::State& state) {
    static const bt::LeagueSeason season = builtin_season();
    double champion = 0.0;
    for (auto _ : state) {
        const auto projection = bt::project_league(season, false);
        const auto* by_program = std::get_if<bt::ProjectionMap>(&projection);
        if (by_program == nullptr) {
            state.SkipWithError("a program without a conference");
            break;
        }
        champion = by_program->begin()->second.champion;
        benchmark::DoNotOptimize(champion);
    }
    state.counters["programs"] = static_cast<double>(season.strengths.size());
    state.counters["games"] = static_cast<double>(season.games.size());
}
BENCHMARK(BM_project_builtin_season)->Unit(benchmark::kMillisecond);

}  // namespace
