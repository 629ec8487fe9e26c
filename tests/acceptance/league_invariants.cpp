/*
 * Checks the state of a save with SQL queries and turns what breaks a rule into readable
 * sentences. For most rules the query selects the offending rows themselves, and breaches_of
 * writes one sentence per row, so a result without rows is a rule kept. Two rules work in C++
 * instead: one builds a staff card from the loaded roster and validates it, the other compares two
 * roster snapshots taken by load_roster_places at different times. The queries are ordered, so the
 * same save gives its breaches in the same order.
 */
#include "tests/acceptance/league_invariants.hpp"

#include <string>
#include <variant>

#include <fmt/args.h>
#include <fmt/format.h>

#include "app/lineup/lineup_view.hpp"
#include "app/lineup/rosters.hpp"
#include "engine/development/graduation.hpp"
#include "engine/lineup/validate.hpp"
#include "engine/sim/refusal.hpp"

namespace bt::test {
namespace {

// Gives a column of whichever type as text, so that a message can be filled without knowing the
// types of its query. A null is spelled out, since the foreign key check can answer one for a row
// id.
std::string text_of(const db::Value& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value)) return fmt::format("{}", *d);
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    return std::holds_alternative<db::Null>(value) ? "NULL" : "a blob";
}

// One breach per row of `sql`, its columns put into `format` as text.
template <typename... Params>
Breaches breaches_of(db::Connection& connection, const std::string& format, const std::string& sql,
                     const Params&... params) {
    Breaches found;
    for (const db::Row& row : connection.query(sql, params...)) {
        fmt::dynamic_format_arg_store<fmt::format_context> args;
        // The arguments go in by column order, so the SELECT list has to follow the placeholders
        // of `format`. Too few columns make vformat throw, while surplus ones are silently left
        // out of the message.
        for (const db::Value& value : row.values()) args.push_back(text_of(value));
        found.push_back(fmt::vformat(format, args));
    }
    return found;
}

// "program 12 (School)" for the rows of a statement that answers the program's id and school first.
constexpr const char* kProgram = "program {} ({})";

}  // namespace

// The result is a copy in memory, so a caller can keep it while the save plays on and hand it to
// classes_not_moved_on a season later. Players with another status are left out, which makes a
// player who leaves simply absent from the next snapshot.
RosterPlaces load_roster_places(db::Connection& connection) {
    RosterPlaces places;
    for (const db::Row& row :
         connection.query("SELECT id, program_id, hs_class FROM players WHERE status = 'rostered' ORDER BY id")) {
        const auto [id, program_id, hs_class] = row.as<std::int64_t, std::int64_t, std::int64_t>();
        places[id] = {program_id, hs_class};
    }
    return places;
}

// The inner join drops a program with nobody rostered, which has no count to be over the limit. A
// roster exactly at the limit passes.
Breaches rosters_over_limit(db::Connection& connection) {
    return breaches_of(connection, std::string(kProgram) + " has {} rostered players, above its limit of {}",
                       "SELECT p.id, p.school, COUNT(x.id), p.roster_limit FROM programs p "
                       "JOIN players x ON x.program_id = p.id AND x.status = 'rostered' "
                       "GROUP BY p.id HAVING COUNT(x.id) > p.roster_limit ORDER BY p.id");
}

// The count is a subquery and not a join, so that a program with nobody rostered still gives a
// row, with n = 0, and is reported.
Breaches rosters_not_filled(db::Connection& connection) {
    return breaches_of(connection, std::string(kProgram) + " has {} rostered players, not its limit of {}",
                       "SELECT p.id, p.school, (SELECT COUNT(*) FROM players x WHERE x.program_id = p.id AND "
                       "x.status = 'rostered') AS n, p.roster_limit FROM programs p WHERE n <> p.roster_limit "
                       "ORDER BY p.id");
}

// Tests the card the staff would build from the present roster, not the cards stored in
// lineup_cards. A program adds at most one breach, and the loop goes on to the next one after it.
Breaches programs_unable_to_field(db::Connection& connection) {
    const RosterMap rosters = load_rosters(connection, std::nullopt);
    Breaches found;
    for (const db::Row& row : connection.query("SELECT id, school FROM programs ORDER BY id")) {
        const auto [id, school] = row.as<std::int64_t, std::string>();
        const ProgramRoster* roster = find_program_roster(rosters, id);
        // The programs come from their own table, so one without an entry in the roster map is
        // noticed here instead of being passed over.
        if (roster == nullptr) {
            found.push_back(fmt::format("program {} ({}) has nobody rostered", id, school));
            continue;
        }
        // The staff refuses a roster it cannot fill a lineup from: that is a breach too.
        try {
            // A card can fail in two ways: build_staff_card throws when it finds no lineup, or
            // validate_lineup answers a refusal for the card it built. Both end in the same
            // wording.
            const CardCheck check = validate_lineup(build_staff_card(*roster), *roster);
            if (const auto* refusal = std::get_if<CardRefusal>(&check))
                found.push_back(fmt::format("program {} ({}) cannot field a team: {}", id, school, refusal->text));
        } catch (const sim::StaffRefusal& e) {
            found.push_back(fmt::format("program {} ({}) cannot field a team: {}", id, school, e.what()));
        }
    }
    return found;
}

// The season of college is the season less the high school class: in 2028 the class of 2027 is in
// season 1 and the class of 2023 in season 5. Below 1 means a player is rostered before his first
// college season.
Breaches classes_out_of_range(db::Connection& connection, std::int64_t season) {
    return breaches_of(connection,
                       std::string(kProgram) + " rosters player {} {} {}, in season {} of his college years",
                       "SELECT p.id, p.school, x.id, x.first_name, x.last_name, ?1 - x.hs_class FROM players x "
                       "JOIN programs p ON p.id = x.program_id WHERE x.status = 'rostered' AND "
                       "(?1 - x.hs_class < 1 OR ?1 - x.hs_class > ?2) ORDER BY x.id",
                       season, kCollegeSeasons);
}

// A player's class is the fixed year he finished high school, so moving on changes nothing in his
// row: the class of 2025 is in season 2 in 2027 and in season 3 in 2028. A stayer's place must
// therefore be equal in both snapshots. Players found in `before` alone have left and are no
// breach.
Breaches classes_not_moved_on(const RosterPlaces& before, const RosterPlaces& now, std::int64_t season) {
    Breaches found;
    for (const auto& [id, place] : now) {
        const std::int64_t year_of_college = season - place.hs_class;
        const auto last = before.find(id);
        if (last == before.end()) {
            // A newcomer has no earlier place to compare with, so his class alone is judged: for
            // season 2028 it has to be 2027.
            if (year_of_college != 1)
                found.push_back(fmt::format("program {} rosters newcomer {} in season {} of his college years",
                                            place.program_id, id, year_of_college));
            continue;
        }
        if (last->second != place)
            found.push_back(fmt::format("player {} moved from program {} (class of {}) to program {} (class of {})", id,
                                        last->second.program_id, last->second.hs_class, place.program_id,
                                        place.hs_class));
    }
    return found;
}

// Signing in `year` also means finishing high school in that year, so a wrong class is a breach
// even at the right program. IS NOT is used because a null program_id compared with <> gives null,
// and the row would be lost from the result.
Breaches signings_not_rostered(db::Connection& connection, std::int64_t year) {
    return breaches_of(connection, std::string(kProgram) + " signed player {} who is {} at program {}, class of {}",
                       "SELECT p.id, p.school, x.id, x.status, COALESCE(x.program_id, 'none'), x.hs_class "
                       "FROM commitments c JOIN programs p ON p.id = c.program_id JOIN players x ON x.id = "
                       "c.recruit_id WHERE c.year = ?1 AND (x.status <> 'rostered' OR x.program_id IS NOT "
                       "c.program_id OR x.hs_class <> ?1) ORDER BY x.id",
                       year);
}

// A card is at fault if its player is no longer rostered or belongs elsewhere. IS NOT catches a
// player without a program, shown as 'none'.
Breaches cards_naming_others(db::Connection& connection) {
    return breaches_of(connection, std::string(kProgram) + "'s card ({} {}) names player {}, {} at program {}",
                       "SELECT p.id, p.school, c.kind, c.slot, x.id, x.status, COALESCE(x.program_id, 'none') "
                       "FROM lineup_cards c JOIN programs p ON p.id = c.program_id JOIN players x ON x.id = "
                       "c.player_id WHERE x.status <> 'rostered' OR x.program_id IS NOT c.program_id "
                       "ORDER BY p.id, c.kind, c.slot");
}

// The same test as for the lineup cards, applied to the depth charts by position.
Breaches depth_charts_naming_others(db::Connection& connection) {
    return breaches_of(connection, std::string(kProgram) + "'s depth chart at {} names player {}, {} at program {}",
                       "SELECT p.id, p.school, d.position, x.id, x.status, COALESCE(x.program_id, 'none') "
                       "FROM depth_charts d JOIN programs p ON p.id = d.program_id JOIN players x ON x.id = "
                       "d.player_id WHERE x.status <> 'rostered' OR x.program_id IS NOT d.program_id "
                       "ORDER BY p.id, d.position");
}

// The player's status is left out of the test: a commitment stays valid after he has departed, as
// long as his program_id still names the program he signed with.
Breaches commitments_naming_others(db::Connection& connection) {
    return breaches_of(connection, std::string(kProgram) + "'s commitment of {} names player {} of program {}",
                       "SELECT p.id, p.school, c.year, x.id, COALESCE(x.program_id, 'none') FROM commitments c "
                       "JOIN programs p ON p.id = c.program_id JOIN players x ON x.id = c.recruit_id "
                       "WHERE x.program_id IS NOT c.program_id ORDER BY x.id");
}

Breaches regular_season_not_played(db::Connection& connection, std::int64_t year, std::int64_t games) {
    // COUNT(g.id) counts the games on the schedule and COUNT(g.home_runs) those with a score,
    // since COUNT skips nulls. Both have to equal `games`. A game counts for its home and its away
    // team, and the LEFT JOIN keeps a program without any game in the result, with 0.
    Breaches found =
        breaches_of(connection, std::string(kProgram) + " played {} regular-season games, {} of them scored, not {}",
                    "SELECT p.id, p.school, COUNT(g.id), COUNT(g.home_runs), ?2 FROM programs p LEFT JOIN games g ON "
                    "g.year = ?1 AND g.stage = 'regular' AND p.id IN (g.home_id, g.away_id) GROUP BY p.id "
                    "HAVING COUNT(g.id) <> ?2 OR COUNT(g.home_runs) <> ?2 ORDER BY p.id",
                    year, games);
    // The right totals could still hide a game entered twice. Ordering the pair by MIN and MAX
    // makes 3 at 7 and 7 at 3 the same meeting, so either form is caught on a shared day.
    const Breaches twice =
        breaches_of(connection, "program {} and program {} met {} times on day {}",
                    "SELECT MIN(home_id, away_id), MAX(home_id, away_id), COUNT(*), day FROM games WHERE year = ?1 AND "
                    "stage = 'regular' GROUP BY MIN(home_id, away_id), MAX(home_id, away_id), day HAVING COUNT(*) > 1 "
                    "ORDER BY 1, 2, 4",
                    year);
    found.insert(found.end(), twice.begin(), twice.end());
    return found;
}

Breaches postseason_not_decided(db::Connection& connection, std::int64_t year) {
    // An aggregate without GROUP BY gives one row even when no final exists, so a year without a
    // postseason is reported as "0 national champions" instead of passing.
    Breaches found = breaches_of(connection, "{} national champions",
                                 "SELECT COUNT(champion_id) FROM brackets WHERE year = ?1 AND stage = 'final' "
                                 "HAVING COUNT(champion_id) <> 1",
                                 year);
    // With a null champion_id the comparison inside EXISTS is never true, so an undecided bracket
    // is caught together with one won by an outsider. A year without brackets adds nothing here.
    const Breaches undecided =
        breaches_of(connection, "bracket {} ({} {}) is won by {}, not by a team of its own",
                    "SELECT b.id, b.stage, b.number, COALESCE(b.champion_id, 'nobody') FROM brackets b "
                    "WHERE b.year = ?1 AND NOT EXISTS (SELECT 1 FROM bracket_teams t WHERE t.bracket_id = b.id "
                    "AND t.program_id = b.champion_id) ORDER BY b.id",
                    year);
    found.insert(found.end(), undecided.begin(), undecided.end());
    return found;
}

Breaches database_damaged(db::Connection& connection) {
    // A sound database answers the single row 'ok', which is filtered out to leave an empty list.
    Breaches found = breaches_of(connection, "integrity check: {}",
                                 "SELECT * FROM pragma_integrity_check WHERE integrity_check <> 'ok'");
    // This check reads the stored rows, so it also finds those written while foreign key
    // enforcement was off. "table" is quoted because it is an SQL keyword, and fkid tells which
    // foreign key of the table is meant.
    const Breaches keys = breaches_of(connection, "table {} row {} names a missing row of {} (key {})",
                                      "SELECT \"table\", rowid, parent, fkid FROM pragma_foreign_key_check");
    found.insert(found.end(), keys.begin(), keys.end());
    return found;
}

}  // namespace bt::test
