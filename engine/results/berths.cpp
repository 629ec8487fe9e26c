/*
 * Sizes a conference's tournament field and judges each program's berth by comparing its worst and
 * best final winning shares with those of every rival. The shares are worked out once, then
 * compared pair by pair.
 */
#include "engine/results/berths.hpp"

#include "engine/postseason/stage_plan.hpp"

namespace bt {
namespace {

constexpr std::uint32_t kBerthsPerPool = 4;

struct Cases {
    double worst = 0.0;
    double best = 0.0;
};

Cases cases_of(const BerthRace& r) {
    const double games = static_cast<double>(r.conf_w) + r.conf_l + r.conf_rem;
    // Without games both cases stay 0 instead of becoming 0/0, whose NaN would fail every
    // comparison.
    if (games == 0.0) return {};
    return {r.conf_w / games, (static_cast<double>(r.conf_w) + r.conf_rem) / games};
}

}  // namespace

std::uint32_t conference_berths(ConferenceTournaments tournaments, std::size_t programs) {
    return conference_tournament_class(tournaments, programs) * kBerthsPerPool;
}

std::vector<Berth> berth_status(std::span<const BerthRace> races, std::uint32_t berths) {
    std::vector<Cases> cases;
    cases.reserve(races.size());
    for (const BerthRace& r : races) cases.push_back(cases_of(r));

    std::vector<Berth> status;
    status.reserve(races.size());
    for (std::size_t p = 0; p < cases.size(); ++p) {
        std::uint32_t reach = 0;
        std::uint32_t ahead = 0;
        for (std::size_t q = 0; q < cases.size(); ++q) {
            if (q == p) continue;
            // A possible tie counts against clinching, but only a strict lead counts towards
            // elimination. For one berth, 3-1 finished against 1-1 with two left is .75 against
            // .75 at best: both are alive.
            if (cases[q].best >= cases[p].worst) ++reach;
            if (cases[q].worst > cases[p].best) ++ahead;
        }
        status.push_back(reach < berths ? Berth::Clinched : ahead < berths ? Berth::Alive : Berth::Out);
    }
    return status;
}

}  // namespace bt
