/*
 * Gathers archived season figures, hands them to the engine's choosers and stores what those
 * return. The player candidates are loaded once in select_awards and serve both awards and
 * finalists, so the two rest on the same figures. The select functions delete their year's rows
 * before inserting, which lets them run again for the same year; insert_awards only adds.
 */
#include "app/awards/award_selection_store.hpp"

#include <map>

#include "app/game/stored_values.hpp"
#include "app/stats/stat_lines.hpp"
#include "engine/awards/award_finalists.hpp"
#include "engine/awards/coach_awards.hpp"

namespace bt {
namespace {

// load_award_candidates reads these columns by index, so the order here is fixed by the numbers
// there. A player with season rows at two programs gives two candidates.
constexpr std::string_view kCandidateRows =
    "SELECT s.player_id, s.program_id, g.conference_id, p.hs_class, p.position, s.pa, s.ab, s.h, s.doubles, "
    "s.triples, s.hr, s.bb, s.hbp, s.sb, s.cs, s.p_g, s.p_gs, s.p_outs, s.p_r, s.p_er FROM player_seasons s "
    "JOIN players p ON p.id = s.player_id JOIN programs g ON g.id = s.program_id WHERE s.year = ?1";

constexpr std::string_view kInsertAward =
    "INSERT INTO awards (year, kind, conference_id, team, slot, player_id, program_id) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";

constexpr std::string_view kInsertFinalist =
    "INSERT INTO award_finalists (year, kind, conference_id, rank, player_id, program_id) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6)";

// The margin is score minus expectation: 70 against 55 gives 15, and a coach who fell short gets a
// negative one. The join drops an evaluation whose program has no season row for that year.
constexpr std::string_view kCoachCandidates =
    "SELECT e.coach_id, e.program_id, p.conference_id, e.score - e.expectation, e.score FROM evaluations e "
    "JOIN seasons s ON s.program_id = e.program_id AND s.year = e.year JOIN programs p ON p.id = e.program_id "
    "WHERE e.year = ?1 AND s.w + s.l > 0";

constexpr std::string_view kInsertCoachAward =
    "INSERT INTO coach_awards (year, conference_id, rank, coach_id, program_id) VALUES (?1, ?2, ?3, ?4, ?5)";

std::uint32_t count_of(const db::Statement& row, int column) { return row.get<std::uint32_t>(column); }

}  // namespace

std::vector<AwardCandidate> load_award_candidates(db::Connection& connection, std::int64_t year) {
    const std::int64_t current_year = connection.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
    // The whole year's fielding is read at once and looked up per row below. The baselines are
    // left empty here, unlike in load_award_entries.
    const FieldingByPlayer fielding =
        load_fielding_lines(connection, FieldingScope{FieldingScope::Year{year}}, current_year, {});

    std::vector<AwardCandidate> candidates;
    db::Statement rows = connection.cached(kCandidateRows);
    rows.bind(year);
    while (rows.step()) {
        AwardSeasonRow row;
        row.player_id = rows.get<std::int64_t>(0);
        row.program_id = rows.get<std::int64_t>(1);
        row.conference_id = rows.get<std::int64_t>(2);
        row.hs_class = rows.get<std::int64_t>(3);
        row.listed = parse_stored_position(rows.get<std::string>(4));
        BattingCounts& b = row.batting;
        b.pa = count_of(rows, 5);
        b.ab = count_of(rows, 6);
        b.h = count_of(rows, 7);
        b.doubles = count_of(rows, 8);
        b.triples = count_of(rows, 9);
        b.hr = count_of(rows, 10);
        b.bb = count_of(rows, 11);
        b.hbp = count_of(rows, 12);
        b.sb = count_of(rows, 13);
        b.cs = count_of(rows, 14);
        PitchingCounts& p = row.pitching;
        p.g = count_of(rows, 15);
        p.gs = count_of(rows, 16);
        p.outs = count_of(rows, 17);
        p.r = count_of(rows, 18);
        p.er = count_of(rows, 19);
        // The lookup is by player alone, so both candidates of a player with two programs get the
        // same lines. A player without any is still a candidate, with an empty span.
        const auto lines = fielding.find(row.player_id);
        candidates.push_back(make_award_candidate(
            row, year,
            lines == fielding.end() ? std::span<const FieldingLine>{} : std::span<const FieldingLine>(lines->second)));
    }
    return candidates;
}

// Deletes nothing, so a caller either clears the year first or, like the backfill, adds to what is
// there. The order of the records matters later: load_award_entries sorts by rowid last.
void insert_awards(db::Connection& connection, std::int64_t year, std::span<const AwardRecord> records) {
    db::Statement insert = connection.cached(kInsertAward);
    for (const AwardRecord& r : records) {
        // An award without a slot is stored with NULL.
        const std::optional<std::string_view> slot =
            r.slot ? std::optional<std::string_view>(to_text(*r.slot)) : std::nullopt;
        insert.bind(year, to_text(r.kind), r.conference, r.team, slot, r.player_id, r.program_id).run();
    }
}

void select_award_finalists(db::Connection& connection, std::int64_t year, std::span<const AwardCandidate> candidates) {
    // The delete runs even if no finalist is then chosen, so a year can end up with none.
    connection.execute("DELETE FROM award_finalists WHERE year = ?1", year);
    db::Statement insert = connection.cached(kInsertFinalist);
    for (const AwardFinalist& f : choose_award_finalists(candidates)) {
        insert.bind(year, to_text(f.kind), f.conference, f.rank, f.player_id, f.program_id).run();
    }
}

void select_awards(db::Connection& connection, std::int64_t year) {
    // Loaded before the delete, so a damaged position raises before any row of the year is
    // touched.
    const std::vector<AwardCandidate> candidates = load_award_candidates(connection, year);
    connection.execute("DELETE FROM awards WHERE year = ?1", year);
    insert_awards(connection, year, choose_player_awards(candidates));
    select_award_finalists(connection, year, candidates);
}

void select_coach_awards(db::Connection& connection, std::int64_t year) {
    std::vector<CoachAwardCandidate> candidates;
    for (const auto& row : connection.query(kCoachCandidates, year)) {
        const auto [coach, program, conference, margin, score] =
            row.as<std::int64_t, std::int64_t, std::int64_t, double, double>();
        candidates.push_back({coach, program, conference, margin, score});
    }
    // Coaches are ranked against each other, so all rows are gathered before the choice.
    const std::vector<CoachAward> awards = choose_coach_awards(candidates);
    connection.execute("DELETE FROM coach_awards WHERE year = ?1", year);
    db::Statement insert = connection.cached(kInsertCoachAward);
    for (const CoachAward& a : awards) insert.bind(year, a.conference, a.rank, a.coach_id, a.program_id).run();
}

}  // namespace bt
