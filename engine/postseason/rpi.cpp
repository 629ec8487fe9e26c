#include "engine/postseason/rpi.hpp"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

namespace bt {
namespace {

constexpr double kEasyWeight = 0.6;  // a home win or a road loss
constexpr double kHardWeight = 1.4;  // a road win or a home loss

struct Tally {
    std::int64_t wins = 0;
    std::int64_t games = 0;
};

struct OpponentTally {
    std::int64_t opponent_id = 0;
    Tally tally;
};

struct ProgramResults {
    std::vector<const TeamResult*> results;  // in list order
    Tally total;
    std::vector<OpponentTally> against;  // one entry per opponent met, in the order first met
};

// The tally of the games against one opponent, or none.
Tally* find_against(std::vector<OpponentTally>& against, std::int64_t opponent_id) {
    for (OpponentTally& entry : against) {
        if (entry.opponent_id == opponent_id) return &entry.tally;
    }
    return nullptr;
}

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

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

}  // namespace

RpiMap compute_rpi(std::span<const TeamResult> results) {
    // The programs with results, in ascending id; each one's place in that list indexes the tables
    // below (the hash map only finds the place: nothing is read in its order).
    std::unordered_map<std::int64_t, std::size_t> index;
    for (const TeamResult& r : results) index.try_emplace(r.program_id, 0);
    std::vector<std::int64_t> ids;
    ids.reserve(index.size());
    for (const auto& [id, place] : index) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    for (std::size_t i = 0; i < ids.size(); ++i) index[ids[i]] = i;
    const auto index_of = [&](std::int64_t id) {
        const auto found = index.find(id);
        return found == index.end() ? kNone : found->second;
    };

    std::vector<ProgramResults> programs(ids.size());
    for (const TeamResult& r : results) {
        ProgramResults& p = programs[index_of(r.program_id)];
        p.results.push_back(&r);
        const std::int64_t win = r.won ? 1 : 0;
        p.total.wins += win;
        p.total.games += 1;
        Tally* against = find_against(p.against, r.opponent_id);
        if (against == nullptr) against = &p.against.emplace_back(OpponentTally{r.opponent_id, {}}).tally;
        against->wins += win;
        against->games += 1;
    }
    // Each result's opponent, as an index (kNone for an opponent without results of its own).
    std::vector<std::vector<std::size_t>> opponents(programs.size());
    for (std::size_t i = 0; i < programs.size(); ++i) {
        opponents[i].reserve(programs[i].results.size());
        for (const TeamResult* r : programs[i].results) opponents[i].push_back(index_of(r->opponent_id));
    }

    // The share of O's games it won, leaving out those against P.
    auto opponent_percentage = [&](std::size_t o, std::int64_t p) {
        if (o == kNone) return 0.0;
        Tally rest = programs[o].total;
        if (const Tally* vs = find_against(programs[o].against, p)) {
            rest.wins -= vs->wins;
            rest.games -= vs->games;
        }
        return rest.games == 0 ? 0.0 : static_cast<double>(rest.wins) / static_cast<double>(rest.games);
    };

    std::vector<double> owp(programs.size());
    for (std::size_t i = 0; i < programs.size(); ++i) {
        double sum = 0.0;
        for (const std::size_t o : opponents[i]) sum += opponent_percentage(o, ids[i]);
        owp[i] = sum / static_cast<double>(programs[i].results.size());
    }

    RpiMap rpi;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        double sum = 0.0;
        for (const std::size_t o : opponents[i]) sum += o == kNone ? 0.0 : owp[o];
        const double oowp = sum / static_cast<double>(programs[i].results.size());
        rpi.emplace_hint(rpi.end(), ids[i],
                         0.25 * oowp + (0.25 * weighted_winning_percentage(programs[i]) + 0.5 * owp[i]));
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
