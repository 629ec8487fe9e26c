/*
 * Fills a SeasonPreview from already loaded sources by calling one rule function per section. It
 * first makes sure that every rated program has a school and a conference, then works out poll
 * ranks and powers, which the later tables and the schedule share. The outlook comes last because
 * it reads the finished fields. Missing save data is returned as a MissingFact, while a user's
 * program without strengths or projection ends in fatal.
 */
#include "engine/preview/preview_assembly.hpp"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/fatal.hpp"
#include "engine/preview/outlook.hpp"

namespace bt {
namespace {

// The program, then every other program of the strengths in ascending id.
std::vector<std::int64_t> rated_first(const ProgramStrengths& strengths, std::int64_t program_id) {
    // The id goes in unconditionally and is skipped in the loop, so it appears once.
    std::vector<std::int64_t> ids{program_id};
    for (const auto& [id, units] : strengths) {
        if (id != program_id) ids.push_back(id);
    }
    return ids;
}

}  // namespace

std::variant<SeasonPreview, MissingFact> assemble_season_preview(const PreviewSources& s) {
    const std::int64_t p = s.program_id;
    const auto own_strengths = s.strengths.find(p);
    const auto projection = s.projections.find(p);
    // Both iterators are dereferenced or relied on further down, so this test has to precede any
    // other work.
    if (own_strengths == s.strengths.end() || projection == s.projections.end()) {
        fatal(fmt::format("program {} has no strengths or projection", p));
    }
    // Every rated program is listed with its school and conference; the user's first.
    for (const std::int64_t id : rated_first(s.strengths, p)) {
        if (!s.school_of.contains(id)) return MissingFact{fmt::format("program {} has no school", id)};
        if (!s.conference_of.contains(id)) return MissingFact{fmt::format("program {} has no conference", id)};
    }
    // Neither lookup can fail now: p is first in the list just checked.
    const auto school = s.school_of.find(p);
    const auto conference = s.conference_of.find(p);

    SeasonPreview preview;
    preview.year = s.year;
    preview.school = school->second;
    preview.conference = conference->second;

    PollRanks poll_ranks;
    // emplace keeps the first row if a program appeared twice. A program outside the poll has no
    // entry, which leaves poll_rank empty.
    for (const PollRow& row : s.poll) poll_ranks.emplace(row.program_id, row.rank);
    if (const auto own = poll_ranks.find(p); own != poll_ranks.end()) preview.poll_rank = own->second;
    // Takes the conference and poll rank from the preview, so both must be set before this call.
    preview.conf_poll_rank = conference_poll_rank(s.poll, preview.conference, preview.poll_rank);

    const PowerMap powers = power_map(s.strengths);
    // at() finds p because the powers come from the strengths, where p was found above.
    preview.power = powers.at(p);
    std::vector<double> all_powers;
    for (const auto& [id, power] : powers) all_powers.push_back(power);
    // The list includes the program's own power, so it is ranked within the whole rated set.
    preview.power_rank = rank_by_margin(preview.power, all_powers);

    // Stays empty without a row in last year's poll, which tells preview_units that there are no
    // earlier units to compare with.
    std::optional<std::array<double, 4>> last_units;
    if (s.last_poll_row) {
        preview.last_poll_rank = s.last_poll_row->rank;
        last_units = s.last_poll_row->units;
    }
    preview.units = preview_units(s.strengths, s.conference_of, p, last_units);
    preview.projection = projection->second;

    std::vector<std::int64_t> program_ids;
    for (const auto& [id, units] : s.strengths) program_ids.push_back(id);  // ascending
    auto table = build_conference_table(program_ids, preview.conference, s.conference_of, s.school_of, poll_ranks,
                                        powers, s.projections);
    // The table can still report a missing fact of its own; the whole preview is then dropped, not
    // returned half filled.
    if (auto* missing = std::get_if<MissingFact>(&table)) return std::move(*missing);
    preview.conference_table = std::get<std::vector<ConferenceTableRow>>(std::move(table));
    // Counted from the finished table, so the size matches the rows shown.
    preview.conf_size = static_cast<std::uint32_t>(preview.conference_table.size());
    preview.sos_rank = schedule_strength_rank(s.pairings, powers, program_ids, p);

    PreviewSchedule schedule = build_preview_schedule(s.schedule, p, powers, poll_ranks);
    // Only the series list is moved out; the counts read afterwards are separate members and
    // remain valid.
    preview.schedule = std::move(schedule.series);
    preview.home_games = schedule.home_games;
    preview.away_games = schedule.away_games;
    preview.ranked_series = schedule.ranked_series;

    preview.war_returning = war_returning(s.last_lines, s.roster);
    preview.departures = departure_rows(s.departed, s.last_lines, s.year);
    preview.newcomers = sort_newcomers(s.newcomers);
    preview.returning = returning_count(s.roster);
    preview.lineup = preview_lineup(s.lineup_view, s.roster, s.last_lines);
    preview.staff = preview_staff(s.lineup_view, s.roster, s.last_lines);
    preview.breakouts = breakout_rows(s.development, s.roster);

    preview.last = s.last_season;
    // Must follow the assignments of units, war_returning, departures, breakouts and
    // ranked_series: a field set later would be missing from the sentences.
    preview.outlook = build_outlook_lines(preview);
    return preview;
}

}  // namespace bt
