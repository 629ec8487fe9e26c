#pragma once
// A program's season on fourteen team metrics, ranked among every program that has played.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace bt {

// One program's season sums, as doubles.
struct TeamTotals {
    double games = 0, ab = 0, h = 0, doubles = 0, triples = 0, hr = 0, bb = 0, hbp = 0, sf = 0, sb = 0, r = 0;
    double po = 0, a = 0, e = 0;
    double p_outs = 0, p_h = 0, p_r = 0, p_er = 0, p_bb = 0, p_so = 0, p_hr = 0;
};

struct TeamMetric {
    std::string_view key, label, title, group, kind;
    bool lower_is_better = false;
    double (*value)(const TeamTotals&) = nullptr;
};

// The catalogue, in answer order: rpg, avg, obp, slg, hr, sb, era, ra, whip, k9, bb9, hr9, fpct, e.
std::span<const TeamMetric> team_metric_catalogue();

struct TeamMetricResult {
    const TeamMetric* metric = nullptr;
    double value = 0;
    double league = 0;           // the mean over the ranked programs
    std::uint32_t national = 0;  // 1 + the ranked programs strictly better
    std::uint32_t teams = 0;
    std::uint32_t conference = 0;  // the same within the program's conference
    std::uint32_t conference_teams = 0;
};

// Every metric for `program_id`, ranked among the programs whose totals have games above 0 (sums in
// ascending program id). Programs missing from `conferences` share a conference of their own. Empty
// when the program has not played.
std::vector<TeamMetricResult> evaluate_team_metrics(const std::map<std::int64_t, TeamTotals>& totals,
                                                    const std::map<std::int64_t, std::int64_t>& conferences,
                                                    std::int64_t program_id);

}  // namespace bt
