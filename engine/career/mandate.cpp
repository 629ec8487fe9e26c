/*
 * Builds the mandate shown during a season from saved values and the live RPI rank. The caller
 * gets that rank from live_rpi_rank first and passes it in through MandateInputs, since
 * compute_mandate does not look it up. write_mandate then puts the result into JSON.
 */
#include "engine/career/mandate.hpp"

#include <algorithm>

#include "engine/career/expectation.hpp"
#include "engine/career/season_score.hpp"
#include "engine/core/saturating.hpp"
#include "engine/json/write.hpp"
#include "engine/results/rpi_rank.hpp"

namespace bt {

std::optional<std::uint64_t> live_rpi_rank(const SeasonRecords& records, std::span<const TeamResult> results,
                                           std::int64_t program_id) {
    const std::optional<SeasonRecord> record = find_season_record(records, program_id);
    // A program with no record, or with neither a win nor a loss, has no live rank; returning here
    // also skips ranking the whole league.
    if (!record || record->w + record->l == 0) return std::nullopt;
    const std::optional<std::uint32_t> rank = find_rpi_rank(rank_by_rpi(results), program_id);
    if (!rank) return std::nullopt;
    return *rank;
}

Mandate compute_mandate(const MandateInputs& in) {
    Mandate m;
    const std::optional<std::uint64_t> preseason =
        in.preseason_rank ? std::optional(stored_rank(*in.preseason_rank)) : std::nullopt;
    m.expectation =
        coach_expectation(preseason, in.programs, in.field, in.prestige, in.hire_prestige.value_or(in.prestige));
    m.goal = goal_for_expectation(in.programs, in.field, m.expectation);
    m.rpi = in.rpi;
    // Without a live rank the pace stays empty and is written as null.
    if (in.rpi) m.pace = pace_against_expectation(*in.rpi, in.programs, in.field, m.expectation).pace;
    m.security = in.latest_security.value_or(kNeutralSecurity);
    m.status = security_status(m.security);
    const std::int64_t completed = in.hired_year ? sub_saturating(in.year, *in.hired_year) : 0;
    m.seasons = add_saturating(completed, 1);
    // Grace counts down from 2: in his first season completed is 0 and grace 2, and with two
    // seasons completed he is in his third and grace is 0. The floor keeps longer tenures at 0.
    m.grace = std::max<std::int64_t>(sub_saturating(kFirstFiringSeason - 1, completed), 0);
    m.firing = in.coach_firing;
    return m;
}

json::OrderedJson write_mandate(const Mandate& mandate) {
    json::OrderedJson out = json::OrderedJson::object();
    out["goal"] = write_goal(mandate.goal);
    out["expectation"] = mandate.expectation;
    out["rpi"] = json::nullable(mandate.rpi);
    out["pace"] = json::nullable(mandate.pace);
    out["security"] = mandate.security;
    out["status"] = mandate.status;
    out["seasons"] = mandate.seasons;
    out["grace"] = mandate.grace;
    out["firing"] = mandate.firing;
    return out;
}

}  // namespace bt
