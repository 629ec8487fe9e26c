/*
 * Turns season rows into award candidates and sums those candidates into the league baselines.
 * make_award_candidate narrows a player's fielding lines to one program and year, and the award
 * position and the fielding entries both come from that narrowed list. award_baselines then adds
 * up the finished candidates, so it has to be given the whole year's list at once.
 */
#include "engine/awards/award_candidate.hpp"

#include <limits>

namespace bt {
namespace {

// Compares against the remaining room before adding, because unsigned addition would wrap. With a
// total of 4294967290 and a value of 10 the room is 5, so the total stops at 4294967295.
void add_saturating(std::uint32_t& total, std::uint32_t value) {
    const std::uint32_t room = std::numeric_limits<std::uint32_t>::max() - total;
    total = value > room ? std::numeric_limits<std::uint32_t>::max() : total + value;
}

bool is_freshman(std::int64_t year, std::int64_t hs_class) {
    std::int64_t seasons_since = 0;
    // A plain signed subtraction could overflow on extreme years, which is undefined behaviour;
    // such a pair counts as no freshman. Class 2024 in year 2025 gives 1, a freshman.
    if (__builtin_sub_overflow(year, hs_class, &seasons_since)) return false;
    return seasons_since == 1;
}

}  // namespace

Position award_position(Position listed, const PitchingCounts& pitching, std::span<const FieldingLine> lines) {
    if (is_pitcher(listed)) {
        const std::uint64_t appearances = pitching.g == 0 ? 1 : pitching.g;
        // Doubling the starts avoids a rounded half: 3 starts in 5 games give 6 >= 5, a starter,
        // and 2 give 4, a reliever. The 64-bit type keeps the doubling from wrapping.
        return 2 * std::uint64_t{pitching.gs} >= appearances ? Position::SP : Position::RP;
    }
    const FieldingLine* most = nullptr;
    for (const FieldingLine& line : lines) {
        // The tie-break on position makes the result independent of the order of the lines.
        if (most == nullptr || line.g > most->g || (line.g == most->g && line.position < most->position)) {
            most = &line;
        }
    }
    return most == nullptr ? listed : most->position;
}

AwardCandidate make_award_candidate(const AwardSeasonRow& row, std::int64_t year,
                                    std::span<const FieldingLine> player_lines) {
    // Filtered first, because award_position checks neither program nor year: games played for
    // another program must not decide the position here.
    std::vector<FieldingLine> lines;
    for (const FieldingLine& line : player_lines) {
        if (line.program_id == row.program_id && line.year == year) lines.push_back(line);
    }
    AwardCandidate c;
    c.player_id = row.player_id;
    c.program_id = row.program_id;
    c.conference_id = row.conference_id;
    c.position = award_position(row.listed, row.pitching, lines);
    c.freshman = is_freshman(year, row.hs_class);
    c.batting = row.batting;
    // These are the same five pitching counts that award_baselines sums; another one copied here
    // would need its own line there to reach the baselines.
    c.pitching.g = row.pitching.g;
    c.pitching.gs = row.pitching.gs;
    c.pitching.outs = row.pitching.outs;
    c.pitching.r = row.pitching.r;
    c.pitching.er = row.pitching.er;
    for (const FieldingLine& line : lines)
        c.fielding.push_back({line.oaa, line.fld, line.pa, line.outs, line.position});
    return c;
}

WarInput award_war_input(const AwardCandidate& candidate) {
    return {candidate.fielding, candidate.batting, candidate.pitching, candidate.position};
}

LeagueBaselines award_baselines(std::span<const AwardCandidate> candidates) {
    LeagueTotals totals;
    BattingCounts& b = totals.batting;
    PitchingCounts& p = totals.pitching;
    for (const AwardCandidate& c : candidates) {
        add_saturating(b.pa, c.batting.pa);
        add_saturating(b.ab, c.batting.ab);
        add_saturating(b.h, c.batting.h);
        add_saturating(b.doubles, c.batting.doubles);
        add_saturating(b.triples, c.batting.triples);
        add_saturating(b.hr, c.batting.hr);
        add_saturating(b.bb, c.batting.bb);
        add_saturating(b.hbp, c.batting.hbp);
        add_saturating(b.sb, c.batting.sb);
        add_saturating(b.cs, c.batting.cs);
        add_saturating(p.g, c.pitching.g);
        add_saturating(p.gs, c.pitching.gs);
        add_saturating(p.outs, c.pitching.outs);
        add_saturating(p.r, c.pitching.r);
        add_saturating(p.er, c.pitching.er);
        // Fielding entries are appended one by one rather than added together, so each keeps its
        // own position.
        totals.stints.insert(totals.stints.end(), c.fielding.begin(), c.fielding.end());
    }
    return compute_league_baselines(totals);
}

}  // namespace bt
