// One season projection (a thousand seasons: the open regular-season games, the conference
// tournaments and the national tournament) of the built-in league at the start of its regular
// season, under the default rules. Built from engine code alone: the schedule of the year and every
// program's strengths from its first roster as its staff would field it; also with a half and with
// all of its games finished, as in the middle and at the end of the season. Target: under 300 ms.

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

// The season with its first `played` of every four games finished (0: none, 2: half, 4: all), each
// won by the home team when the sum of the two ids is even.
bt::LeagueSeason played_season(int played) {
    bt::LeagueSeason season = builtin_season();
    const std::size_t finished = season.games.size() * static_cast<std::size_t>(played) / 4;
    for (std::size_t g = 0; g < finished; ++g) {
        bt::SeasonGameRow& game = season.games[g];
        const bool home_won = (game.home_id + game.away_id) % 2 == 0;
        game.home_runs = home_won ? 5 : 2;
        game.away_runs = home_won ? 2 : 5;
    }
    return season;
}

void BM_project_builtin_season(benchmark::State& state) {
    static const bt::LeagueSeason seasons[] = {played_season(0), played_season(2), played_season(4)};
    const bt::LeagueSeason& season = seasons[state.range(0) / 2];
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
BENCHMARK(BM_project_builtin_season)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
