/*
 * Scores one program on a fixed table of metrics and places it among the programs with games. Each
 * table entry carries its own formula and direction, so the evaluation loop treats them alike: it
 * computes the program's value, then passes once over the ranked programs to gather the league
 * mean and both ranks.
 */
#include "engine/results/team_metrics.hpp"

#include <array>

namespace bt {
namespace {

// A zero denominator gives 0, so a team without at-bats or outs gets a number and not NaN or
// infinity.
double ratio(double numerator, double denominator) { return denominator > 0 ? numerator / denominator : 0.0; }

// Pitching rates work from outs: nine innings are 27 outs, so 10 earned runs over 90 outs give 270
// / 90 = 3.0. Slugging counts each hit once and adds the extra bases: 1 for a double, 2 for a
// triple, 3 for a home run.
constexpr std::array<TeamMetric, 14> kCatalogue{{
    {"rpg", "R/G", "Runs per game", "batting", "per", false, [](const TeamTotals& t) { return ratio(t.r, t.games); }},
    {"avg", "AVG", "Batting average", "batting", "rate", false, [](const TeamTotals& t) { return ratio(t.h, t.ab); }},
    {"obp", "OBP", "On-base pct", "batting", "rate", false,
     [](const TeamTotals& t) { return ratio(t.h + t.bb + t.hbp, t.ab + t.bb + t.hbp + t.sf); }},
    {"slg", "SLG", "Slugging pct", "batting", "rate", false,
     [](const TeamTotals& t) { return ratio(t.h + t.doubles + 2 * t.triples + 3 * t.hr, t.ab); }},
    {"hr", "HR", "Home runs", "batting", "count", false, [](const TeamTotals& t) { return t.hr; }},
    {"sb", "SB", "Stolen bases", "batting", "count", false, [](const TeamTotals& t) { return t.sb; }},
    {"era", "ERA", "Earned run average", "pitching", "per", true,
     [](const TeamTotals& t) { return ratio(27 * t.p_er, t.p_outs); }},
    {"ra", "RA/G", "Runs allowed per game", "pitching", "per", true,
     [](const TeamTotals& t) { return ratio(t.p_r, t.games); }},
    {"whip", "WHIP", "Walks plus hits per inning", "pitching", "per", true,
     [](const TeamTotals& t) { return ratio(3 * (t.p_bb + t.p_h), t.p_outs); }},
    {"k9", "K/9", "Strikeouts per nine", "pitching", "per", false,
     [](const TeamTotals& t) { return ratio(27 * t.p_so, t.p_outs); }},
    {"bb9", "BB/9", "Walks per nine", "pitching", "per", true,
     [](const TeamTotals& t) { return ratio(27 * t.p_bb, t.p_outs); }},
    {"hr9", "HR/9", "Home runs allowed per nine", "pitching", "per", true,
     [](const TeamTotals& t) { return ratio(27 * t.p_hr, t.p_outs); }},
    {"fpct", "FPct", "Fielding pct", "fielding", "rate", false,
     [](const TeamTotals& t) { return ratio(t.po + t.a, t.po + t.a + t.e); }},
    {"e", "E", "Errors", "fielding", "count", true, [](const TeamTotals& t) { return t.e; }},
}};

struct Ranked {
    std::int64_t program_id = 0;
    std::optional<std::int64_t> conference;
    // Points into the caller's map, which outlives this list.
    const TeamTotals* totals = nullptr;
};

}  // namespace

std::span<const TeamMetric> team_metric_catalogue() { return kCatalogue; }

std::vector<TeamMetricResult> evaluate_team_metrics(const std::map<std::int64_t, TeamTotals>& totals,
                                                    const std::map<std::int64_t, std::int64_t>& conferences,
                                                    std::int64_t program_id) {
    const auto own = totals.find(program_id);
    if (own == totals.end() || !(own->second.games > 0)) return {};

    auto conference_of = [&](std::int64_t id) -> std::optional<std::int64_t> {
        const auto found = conferences.find(id);
        if (found == conferences.end()) return std::nullopt;
        return found->second;
    };
    const std::optional<std::int64_t> own_conference = conference_of(program_id);
    std::vector<Ranked> ranked;
    for (const auto& [id, t] : totals) {
        if (t.games > 0) ranked.push_back(Ranked{id, conference_of(id), &t});
    }

    std::vector<TeamMetricResult> results;
    for (const TeamMetric& metric : kCatalogue) {
        // The result keeps a pointer into the static table, so it stays valid after the return.
        TeamMetricResult r{&metric};
        r.value = metric.value(own->second);
        double sum = 0.0;
        for (const Ranked& p : ranked) {
            const double v = metric.value(*p.totals);
            sum += v;
            // Only strictly better values count, so ties share a rank: for 5, 5 and 4 with higher
            // better, the ranks are 1, 1 and 3.
            const bool better = metric.lower_is_better ? v < r.value : v > r.value;
            // Two empty optionals compare equal, which is what groups the programs without a
            // conference.
            const bool same_conference = p.conference == own_conference;
            if (better) ++r.national;
            if (same_conference) {
                ++r.conference_teams;
                if (better) ++r.conference;
            }
        }
        // The list holds at least this program, which passed the games check above, so the divisor
        // is not zero.
        r.league = sum / static_cast<double>(ranked.size());
        r.national += 1;
        r.conference += 1;
        r.teams = static_cast<std::uint32_t>(ranked.size());
        results.push_back(r);
    }
    return results;
}

}  // namespace bt
