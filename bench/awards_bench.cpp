// The pure award and Mount Rushmore computations over a league the size of the built-in one (310
// programs in 31 conferences, 35 players a program): one year's player awards from ~10,850
// candidates, and the Mount Rushmore ranking of ten closed seasons (~108,500 player seasons) for every
// mountain at once and for one program's mountain, as the views rank it. Records are filled by a
// fixed rule, not a simulation: the cost depends on their number, not on their values.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/awards/award_selection.hpp"
#include "engine/awards/rushmore_carving.hpp"
#include "engine/awards/rushmore_selection.hpp"

namespace {

constexpr std::int64_t kPrograms = 310;
// Programs are numbered from 1 and grouped in tens: programs 1 to 10 form conference 1, and
// program 310 falls in conference 31.
constexpr std::int64_t kPerConference = 10;
constexpr std::int64_t kRoster = 35;
constexpr std::int64_t kAwardsFirstYear = 2031;
constexpr std::int64_t kAwardsYears = 10;

// Indexed by k % 9, so the 18 hitters of a program fill each position twice.
constexpr bt::Position kRosterPositions[] = {bt::Position::C,  bt::Position::FirstBase, bt::Position::SecondBase,
                                             bt::Position::SS, bt::Position::ThirdBase, bt::Position::LF,
                                             bt::Position::CF, bt::Position::RF,        bt::Position::DH};

// Mixes two numbers into a repeatable value from 0 to range - 1, so each run measures the same
// data. For example spread(1, 2, 220) is (7919 + 209458) % 220 = 17. The factors differ, so
// swapping a and b generally gives another value, which the callers use to vary several fields of
// one player. The inputs must not be negative and range must not be zero.
std::uint32_t spread(std::int64_t a, std::int64_t b, std::uint32_t range) {
    return static_cast<std::uint32_t>((a * 7919 + b * 104729) % range);
}

// The roster slot k decides the role: 0 to 17 are hitters, 18 to 25 starters and 26 to 34
// relievers.
std::vector<bt::AwardCandidate> year_of_candidates() {
    std::vector<bt::AwardCandidate> out;
    for (std::int64_t program = 1; program <= kPrograms; ++program) {
        for (std::int64_t k = 0; k < kRoster; ++k) {
            bt::AwardCandidate c;
            // Unique as long as a roster has at most 100 slots: program 12, slot 7 becomes 1207.
            c.player_id = program * 100 + k;
            c.program_id = program;
            c.conference_id = (program - 1) / kPerConference + 1;
            c.freshman = k % 4 == 0;
            if (k < 18) {
                c.position = kRosterPositions[k % 9];
                // Plate appearances run from 40 to 259, and the rest of the line is derived so
                // that it stays consistent. With 125 of them there are 12 walks and 113 at-bats,
                // which add up again, and 28 to 47 hits. Even at the minimum of 40, hits reach at
                // most 28 of 36 at-bats.
                c.batting.pa = 40 + spread(program, k, 220);
                c.batting.ab = c.batting.pa - c.batting.pa / 10;
                c.batting.h = c.batting.ab / 4 + spread(k, program, 20);
                c.batting.hr = spread(program + k, 3, 12);
                c.batting.bb = c.batting.pa / 10;
                // A designated hitter gets no fielding line. For the others the second value runs
                // from -5 to 5; the cast to double comes before the subtraction, because the
                // unsigned value would wrap below zero.
                if (c.position != bt::Position::DH) {
                    c.fielding.push_back({0.0, static_cast<double>(spread(program, k, 11)) - 5.0, c.batting.pa,
                                          300 + spread(k, program, 600), c.position});
                }
            } else {
                c.position = k < 26 ? bt::Position::SP : bt::Position::RP;
                c.pitching.g = 15;
                c.pitching.gs = c.position == bt::Position::SP ? 12 : 0;
                c.pitching.outs = 30 + spread(program, k, 250);
                // Runs grow with the outs, and earned runs stay at or below them: 90 outs give 15
                // to 29 runs, and of 20 runs 18 are earned.
                c.pitching.r = c.pitching.outs / 6 + spread(k, program, 15);
                c.pitching.er = c.pitching.r - c.pitching.r / 8;
            }
            out.push_back(c);
        }
    }
    return out;
}

// Every player stays four seasons at his program; a class leaves each year.
bt::RushmoreCareers ten_seasons() {
    bt::RushmoreCareers careers;
    for (std::int64_t year = kAwardsFirstYear; year < kAwardsFirstYear + kAwardsYears; ++year) {
        for (std::int64_t program = 1; program <= kPrograms; ++program) {
            for (std::int64_t k = 0; k < kRoster; ++k) {
                const std::int64_t cohort = year - k % 4;  // the year he arrived
                // Packs arrival year, program and slot into one number: 2030, program 12 and slot
                // 5 become 203001205. Programs must stay below 1000 and slots below 100, or two
                // players could share an id.
                const std::int64_t player = (cohort * 1000 + program) * 100 + k;
                bt::RushmoreSeason s;
                s.player_id = player;
                s.year = year;
                s.program_id = program;
                s.conference_id = (program - 1) / kPerConference + 1;
                // Runs from -1.0 to 4.9 in steps of a tenth, so some seasons are below zero.
                s.war = static_cast<double>(spread(player, year, 60)) / 10.0 - 1.0;
                s.contributor = k < 26;
                // This and the finish depend only on program and year, so all 35 players of a
                // program agree on how its season ended.
                s.conference_first = spread(program, year, 10) == 0;
                s.finish = static_cast<bt::Finish>(spread(program, year, 7));
                // The two awards are tested separately, so a season can carry none, one or both.
                // Roughly one in nine gets the first and one in 97 the second.
                if (spread(player, year, 9) == 0) s.awards.push_back({false, bt::AwardKind::AllConference, 1});
                if (spread(player, year, 97) == 0) s.awards.push_back({true, bt::AwardKind::AllAmerican, 2});
                careers.seasons.push_back(s);
                careers.players[player] = {cohort - 1, false, std::max(careers.players[player].last_year, year)};
            }
        }
    }
    return careers;
}

void BM_PlayerAwardsOfAYear(benchmark::State& state) {
    // Built before the timed loop, so only the selection is measured. DoNotOptimize keeps the
    // compiler from dropping a result nobody reads.
    const std::vector<bt::AwardCandidate> candidates = year_of_candidates();
    for (auto _ : state) benchmark::DoNotOptimize(bt::choose_player_awards(candidates));
}
BENCHMARK(BM_PlayerAwardsOfAYear)->Unit(benchmark::kMillisecond);

void BM_RushmoreEveryMountain(benchmark::State& state) {
    const bt::RushmoreCareers careers = ten_seasons();
    // The last of the ten filled years, 2040, so that every season counts as closed.
    const std::int64_t year = kAwardsFirstYear + kAwardsYears - 1;
    for (auto _ : state) {
        // Selection and carving are both inside the timed loop, so the figure covers the ranking
        // for all mountains plus one carving per mountain. The carving gets empty second and third
        // arguments, so nothing carved earlier enters the cost.
        const bt::RushmoreSelection selection = bt::select_rushmore_faces(careers.seasons, year, careers.players);
        for (const auto& [mountain, list] : selection) {
            benchmark::DoNotOptimize(bt::carve_rushmore_faces(list, {}, {}));
        }
    }
}
BENCHMARK(BM_RushmoreEveryMountain)->Unit(benchmark::kMillisecond);

void BM_RushmoreOneProgram(benchmark::State& state) {
    const bt::RushmoreCareers careers = ten_seasons();
    for (auto _ : state) {
        // Ranks for program 155, from the middle of the league. The careers of all programs are
        // passed in, so the input is as large as in the benchmark above and only the scope is
        // narrower.
        benchmark::DoNotOptimize(
            bt::rank_scope_candidates(careers, kAwardsFirstYear + kAwardsYears - 1, bt::Scope::program(kPrograms / 2)));
    }
}
BENCHMARK(BM_RushmoreOneProgram)->Unit(benchmark::kMillisecond);

}  // namespace
