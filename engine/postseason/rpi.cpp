#include "engine/postseason/rpi.hpp"

#include <cstddef>

namespace bt {
namespace {

constexpr double kEasyWeight = 0.6;  // a home win or a road loss
constexpr double kHardWeight = 1.4;  // a road win or a home loss

struct Tally {
    std::int64_t wins = 0;
    std::int64_t games = 0;
};

struct ProgramResults {
    std::vector<const TeamResult*> results;  // in list order
    Tally total;
    std::map<std::int64_t, Tally> against;  // by opponent id
};

double weight(const TeamResult& r) { return r.won == r.home ? kEasyWeight : kHardWeight; }

double weighted_winning_percentage(const ProgramResults& p) {
    double won = 0.0;
    double all = 0.0;
    for (const TeamResult* r : p.results) {
        if (r->won) won += weight(*r);
        all += weight(*r);
    }
    return won / all;
}

}  // namespace

RpiMap compute_rpi(std::span<const TeamResult> results) {
    std::map<std::int64_t, ProgramResults> programs;
    for (const TeamResult& r : results) {
        ProgramResults& p = programs[r.program_id];
        p.results.push_back(&r);
        Tally& against = p.against[r.opponent_id];
        const std::int64_t win = r.won ? 1 : 0;
        p.total.wins += win;
        p.total.games += 1;
        against.wins += win;
        against.games += 1;
    }

    // The share of O's games it won, leaving out those against P.
    auto opponent_percentage = [&](std::int64_t o, std::int64_t p) {
        const auto found = programs.find(o);
        if (found == programs.end()) return 0.0;
        Tally rest = found->second.total;
        if (const auto vs = found->second.against.find(p); vs != found->second.against.end()) {
            rest.wins -= vs->second.wins;
            rest.games -= vs->second.games;
        }
        return rest.games == 0 ? 0.0 : static_cast<double>(rest.wins) / static_cast<double>(rest.games);
    };

    std::map<std::int64_t, double> owp;
    for (const auto& [id, p] : programs) {
        double sum = 0.0;
        for (const TeamResult* r : p.results) sum += opponent_percentage(r->opponent_id, id);
        owp[id] = sum / static_cast<double>(p.results.size());
    }

    RpiMap rpi;
    for (const auto& [id, p] : programs) {
        double sum = 0.0;
        for (const TeamResult* r : p.results) {
            const auto o = owp.find(r->opponent_id);
            sum += o == owp.end() ? 0.0 : o->second;
        }
        const double oowp = sum / static_cast<double>(p.results.size());
        rpi[id] = 0.25 * oowp + (0.25 * weighted_winning_percentage(p) + 0.5 * owp.at(id));
    }
    return rpi;
}

std::vector<std::int64_t> collect_record_program_ids(const RpiMap& rpi) {
    std::vector<std::int64_t> ids;
    ids.reserve(rpi.size());
    for (const auto& [id, value] : rpi) ids.push_back(id);
    return ids;
}

}  // namespace bt
