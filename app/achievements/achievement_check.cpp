/*
 * Finds the achievements a save has newly earned, stamps them with a time and queues them for the
 * interface. Rows of achievement_changes say which years and kinds of record moved; read into a
 * Changes value, they decide which tests run and which years those look at. Each test is SQL
 * placed behind one common prefix that defines `me`, `mine` and `recent`. Passes are kept in the
 * save and unlock times in a file shared between saves, and what is passed but not yet in the file
 * is what gets queued.
 */
#include "app/achievements/achievement_check.hpp"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <set>

#include "app/achievements/achievement_catalogue.hpp"
#include "app/achievements/achievement_file.hpp"
#include "app/achievements/pending_unlocks.hpp"
#include "app/db/json_ids.hpp"
#include "app/db/transaction.hpp"
#include "app/game/bracket_readers.hpp"
#include "app/host/log.hpp"
#include "app/host/paths.hpp"
#include "app/recruiting/class_ranks.hpp"

namespace bt {
namespace fs = std::filesystem;
namespace {

// Whose record counts: `me` is the head coach of the user's program; `mine` every program and
// year he coached, by his evaluations at any program, plus the current program and year; `recent` those
// of mine in the years whose records changed since the last check (every one of them when ?1 is null,
// for a check against the whole career). A test finds what is new among the records of `recent`.
constexpr std::string_view kCareerPrefix =
    "WITH me AS (\n"
    "SELECT c.id FROM coaches c JOIN game g ON c.program_id = g.user_program_id WHERE c.role = 'head'),\n"
    "mine AS (\n"
    "SELECT program_id, year FROM evaluations WHERE coach_id = (SELECT id FROM me)\n"
    "UNION SELECT user_program_id, year FROM game WHERE user_program_id IS NOT NULL),\n"
    "recent AS (\n"
    "SELECT program_id, year FROM mine WHERE ?1 IS NULL OR year IN (SELECT value FROM json_each(?1)))";

// Works only behind the career prefix, which defines `me`. With no head coach at the user's
// program the subquery is null, and since a comparison with null matches no row, the tests on his
// evaluations find nothing.
constexpr std::string_view kCoach = "(SELECT id FROM me)";
// Carries the years without the program, so it belongs in queries already narrowed to this coach's
// evaluations or to his own titles.
constexpr std::string_view kRecentYears = "(SELECT year FROM recent)";

// The played games won by the user's program in a year it was his (of `coached`: mine or recent),
// found through that program's and year's games rather than every game of the save.
std::string user_wins(std::string_view coached) {
    // A game without runs has not been played and is left out. A 4-7 result with the user's
    // program away makes the CASE give away_id, so it counts as a win. The outer select under the
    // name w lets a caller append its own WHERE, as game_day_win does.
    return fmt::format(
        "SELECT w.* FROM (SELECT g.year, m.program_id AS program, g.managed FROM {} m\n"
        "JOIN games g ON g.year = m.year AND m.program_id IN (g.home_id, g.away_id)\n"
        "WHERE g.home_runs IS NOT NULL\n"
        "AND m.program_id = CASE WHEN g.home_runs > g.away_runs THEN g.home_id ELSE g.away_id END) w",
        coached);
}

std::string user_titles(std::string_view coached) {
    // Gives the year of each final won by a program the coach had that year. Callers use the year
    // to join consecutive titles, count the rows, or just ask whether there is one.
    return fmt::format(
        "SELECT b.year FROM brackets b JOIN {} m ON m.program_id = b.champion_id AND m.year = b.year\n"
        "WHERE b.stage = 'final'",
        coached);
}

std::string reached(std::string_view stages) {
    // The stages are pasted into the IN list as they stand, so they must be quoted SQL literals.
    // Callers list the stage they mean and the later ones too: super passes 'super', 'cws' and
    // 'final', so a team found only in a later bracket still counts.
    return fmt::format(
        "SELECT 1 FROM bracket_teams t JOIN brackets b ON b.id = t.bracket_id JOIN recent m\n"
        "ON m.program_id = t.program_id AND m.year = b.year WHERE b.stage IN ({})",
        stages);
}

// The kinds of records a test reads besides the coach's years (`mine`, which every test follows).
enum Kind : unsigned {
    // Each kind is a separate bit so that one test can name several: cinderella has kBrackets |
    // kSeasons, 4 | 2 = 6, and runs when either kind changed.
    kGames = 1U << 0,
    kSeasons = 1U << 1,
    kBrackets = 1U << 2,
    kClasses = 1U << 3,
    kProjects = 1U << 4,
    kAwards = 1U << 5,
    kOffers = 1U << 6,
    kMine = 1U << 7,
};

// Translates the `what` text of achievement_changes into its bit. load_changes ignores a word that
// is neither listed here nor "all", so a new kind needs an entry here as well as a bit above.
constexpr std::pair<std::string_view, Kind> kKindNames[] = {
    {"games", kGames},       {"seasons", kSeasons}, {"brackets", kBrackets}, {"classes", kClasses},
    {"projects", kProjects}, {"awards", kAwards},   {"offers", kOffers},     {"mine", kMine},
};

struct ExistsTest {
    std::string_view id;
    // The kinds of record whose change makes the test run again; a kind left out here means a
    // change to it alone does not start the test.
    unsigned kinds;
    // Written without the career prefix or EXISTS, which passes() puts around it.
    std::string sql;
};

// The tests that pass when their query finds a row, in the order they run.
std::vector<ExistsTest> exists_tests() {
    // The changed years are enough for all three tests on wins, since even fifty_wins counts
    // within a single year and program.
    const std::string wins = user_wins("recent");
    // Titles span the whole career because repeat may pair a new title with an old one: with
    // titles in 2030 and 2031, a is 2030 and b is 2031, and the pair passes when either year is
    // recent.
    const std::string titles = user_titles("mine");
    // Tests that span years read the whole career and use `recent` only to require something new.
    // For builder, the coach's first prestige_before at a program is taken from his highest
    // prestige_after there: 41 at the start and 62 at the peak give 21, which meets the 20. For
    // cinderella, the starting prestige is that of his first evaluated season at the program, or
    // hire_prestige when he has no such season yet. For survivor, a security under 35 must be
    // followed by 60 or more in a later year at the same program.
    return {
        {"first_win", kGames, wins},
        {"game_day_win", kGames, fmt::format("{} WHERE w.managed = 1", wins)},
        {"fifty_wins", kGames, fmt::format("SELECT 1 FROM ({}) GROUP BY year, program HAVING COUNT(*) >= 50", wins)},
        {"conference_title", kSeasons,
         "SELECT 1 FROM seasons s JOIN recent m ON m.program_id = s.program_id AND m.year = s.year "
         "WHERE s.conf_rank = 1"},
        {"tournament_title", kBrackets,
         fmt::format("SELECT 1 FROM brackets b JOIN recent m ON m.program_id = b.champion_id AND m.year = b.year\n"
                     "WHERE {}",
                     kDecidesConferenceTitle)},
        {"field", kBrackets, reached("'regional', 'super', 'cws', 'final'")},
        {"super", kBrackets, reached("'super', 'cws', 'final'")},
        {"omaha", kBrackets, reached("'cws', 'final'")},
        {"champion", kBrackets, user_titles("recent")},
        {"repeat", kBrackets,
         fmt::format("SELECT 1 FROM ({0}) a JOIN ({0}) b ON b.year = a.year + 1 WHERE a.year IN {1} OR b.year IN {1}",
                     titles, kRecentYears)},
        {"cinderella", kBrackets | kSeasons,
         fmt::format("SELECT 1 FROM brackets b JOIN recent m ON m.program_id = b.champion_id AND m.year = b.year\n"
                     "WHERE b.stage = 'final' AND COALESCE(\n"
                     "(SELECT s.prestige_before FROM evaluations e JOIN seasons s ON s.program_id = e.program_id "
                     "AND s.year = e.year\n"
                     "WHERE e.coach_id = {0} AND e.program_id = b.champion_id ORDER BY e.year LIMIT 1),\n"
                     "(SELECT hire_prestige FROM coaches WHERE id = {0})) < 50",
                     kCoach)},
        {"builder", kSeasons,
         "SELECT 1 FROM seasons s JOIN mine m ON m.program_id = s.program_id AND m.year = s.year\n"
         "WHERE s.program_id IN (SELECT program_id FROM recent)\n"
         "GROUP BY s.program_id\n"
         "HAVING MAX(s.prestige_after) - (SELECT s2.prestige_before FROM seasons s2 JOIN mine m2\n"
         "ON m2.program_id = s2.program_id AND m2.year = s2.year\n"
         "WHERE s2.program_id = s.program_id ORDER BY s2.year LIMIT 1) >= 20"},
        {"five_star", kClasses,
         "SELECT 1 FROM commitments c JOIN players p ON p.id = c.recruit_id JOIN recent m\n"
         "ON m.program_id = c.program_id AND m.year = c.year WHERE p.stars = 5"},
        {"facility_max", kProjects,
         "SELECT 1 FROM projects p JOIN recent m ON m.program_id = p.program_id AND m.year = p.started_year\n"
         "WHERE p.to_level = 5 AND p.done = 1"},
        {"poy", kAwards,
         "SELECT 1 FROM awards a JOIN recent m ON m.program_id = a.program_id AND m.year = a.year\n"
         "WHERE a.kind = 'player_of_year' AND a.conference_id IS NULL"},
        {"all_american", kAwards,
         "SELECT 1 FROM awards a JOIN recent m ON m.program_id = a.program_id AND m.year = a.year\n"
         "WHERE a.kind = 'all_american' AND a.team = 1"},
        {"exceeded", kMine,
         fmt::format("SELECT 1 FROM evaluations WHERE coach_id = {} AND grade >= 15 AND year IN {}", kCoach,
                     kRecentYears)},
        {"survivor", kMine,
         fmt::format("SELECT 1 FROM evaluations a JOIN evaluations b ON b.coach_id = a.coach_id "
                     "AND b.program_id = a.program_id\n"
                     "AND b.year > a.year WHERE a.coach_id = {0} AND a.security < 35 AND b.security >= 60 "
                     "AND (a.year IN {1} OR b.year IN {1})",
                     kCoach, kRecentYears)},
        {"new_job", kOffers, "SELECT 1 FROM job_offers WHERE status = 'accepted'"},
        {"fired", kMine,
         fmt::format("SELECT 1 FROM evaluations WHERE coach_id = {} AND outcome = 'fired' AND year IN {}", kCoach,
                     kRecentYears)},
        {"lifer", kMine,
         fmt::format("SELECT 1 FROM evaluations WHERE coach_id = {} GROUP BY program_id HAVING COUNT(*) >= 20 "
                     "AND program_id IN (SELECT program_id FROM recent)",
                     kCoach)},
    };
}

// The years each kind of record changed in since the last check; none for a check against everything.
struct Changes {
    // Set by a row reading "all"; the years listed beside it then no longer limit anything.
    bool everything = false;
    // A kind appears here only once a year has been inserted for it, and kMine never does, since
    // load_changes sends those years to `mine`.
    std::map<Kind, std::set<std::int64_t>> years;
    std::set<std::int64_t> mine;  // years of the coach's evaluations or of the game row

    bool any() const { return everything || !years.empty() || !mine.empty(); }

    // The years a test of these kinds looks at, as a JSON array; null for every year.
    std::optional<std::string> years_of(unsigned kinds) const {
        // Null reaches the prefix as ?1, where `?1 IS NULL` lets every coached year into `recent`.
        if (everything) return std::nullopt;
        // The coach's own changed years go to every test, because a year newly his can make older
        // records count. With `mine` {2031} and seasons {2030}, a kSeasons test looks at 2030 and
        // 2031, a kGames test only at 2031.
        std::set<std::int64_t> wanted = mine;
        for (const auto& [kind, list] : years) {
            if (kinds & kind) wanted.insert(list.begin(), list.end());
        }
        return db::json_ids(wanted);
    }
    // Tells whether a test of these kinds could have a new result. Asked before years_of, it
    // ensures that a test that does run has at least one year to look at, or no limit on years.
    bool touches(unsigned kinds) const {
        if (everything || !mine.empty()) return true;
        for (const auto& [kind, list] : years) {
            if ((kinds & kind) && !list.empty()) return true;
        }
        return false;
    }
};

// Takes the place of the stored changes when the whole career is to be tested, so the same test
// code serves both cases.
const Changes kEverything{true, {}, {}};

// Each row holds one year and one kind; rows that repeat a pair collapse in the sets.
Changes load_changes(db::Connection& connection) {
    Changes changes;
    for (const auto& row : connection.query("SELECT year, what FROM achievement_changes")) {
        const auto [year, what] = row.as<std::int64_t, std::string>();
        // "all" matches no kind name, so the loop below adds nothing for such a row and its year
        // has no effect.
        if (what == "all") changes.everything = true;
        for (const auto& [name, kind] : kKindNames) {
            if (what != name) continue;
            // These years are kept apart because they apply to every test and not just to those
            // that name a kind.
            if (kind == kMine) {
                changes.mine.insert(year);
            } else {
                changes.years[kind].insert(year);
            }
        }
    }
    return changes;
}

// Only the existence of a row matters, so a test may select any column. The years bind to ?1
// inside the prefix, which is why even a test that never mentions `recent`, such as new_job, takes
// the parameter.
bool passes(db::Connection& connection, std::string_view test, const std::optional<std::string>& years) {
    return connection.query_value<bool>(fmt::format("{} SELECT EXISTS ({})", kCareerPrefix, test), years);
}

// Column 0 of the first row of a query run with the career prefix.
std::int64_t query_career_count(db::Connection& connection, std::string_view sql,
                                const std::optional<std::string>& years) {
    // The callers pass a COUNT(*) without GROUP BY, which yields one row even when nothing
    // matches, so an empty career reads as 0.
    return connection.query_value<std::int64_t>(fmt::format("{} {}", kCareerPrefix, sql), years);
}

std::uint64_t now_seconds() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // A clock set before 1970 gives a negative count, which the cast alone would turn into an
    // enormous time.
    return seconds < 0 ? 0 : static_cast<std::uint64_t>(seconds);
}

// Looks up each catalogue id instead of comparing sizes, because the file may also hold ids that
// the catalogue does not have.
bool every_entry_unlocked(const UnlockedMap& unlocked) {
    return std::all_of(kAchievementCatalogue.begin(), kAchievementCatalogue.end(),
                       [&](const CatalogueEntry& entry) { return unlocked.contains(std::string(entry.id)); });
}

// The ids of the tests that pass among what changed, in catalogue order, leaving out `skip`.
std::vector<std::string> passing_among(db::Connection& connection, const Changes& changes,
                                       const std::set<std::string, std::less<>>& skip) {
    // The skip test comes first, so an achievement already passed costs no query.
    const auto wanted = [&](std::string_view id, unsigned kinds) {
        return !skip.contains(id) && changes.touches(kinds);
    };
    // A set, because the tests run in their own order and the walk over the catalogue at the end
    // restores the listed one. The views stay valid after the list of tests is gone, as the ids
    // are string literals.
    std::set<std::string_view> passed;
    for (const ExistsTest& test : exists_tests()) {
        if (wanted(test.id, test.kinds) && passes(connection, test.sql, changes.years_of(test.kinds))) {
            passed.insert(test.id);
        }
    }
    // Ten evaluations, or three titles, counted over the career once one of them is new.
    if (wanted("decade", kMine) &&
        query_career_count(connection,
                           fmt::format("SELECT COUNT(*) FROM evaluations WHERE coach_id = {} AND EXISTS (SELECT 1 "
                                       "FROM evaluations WHERE coach_id = {} AND year IN {})",
                                       kCoach, kCoach, kRecentYears),
                           changes.years_of(kMine)) >= 10) {
        // The count covers all the coach's evaluations, and the EXISTS turns it into 0 when none
        // falls in the years looked at. Nine older seasons and one new one give 10 and pass.
        passed.insert("decade");
    }
    // The titles need not be consecutive or at one program: 2028, 2031 and 2035 count as 3 as soon
    // as one of those years is recent.
    if (wanted("dynasty", kBrackets) && query_career_count(connection,
                                                           fmt::format("SELECT COUNT(*) FROM ({}) WHERE EXISTS ({})",
                                                                       user_titles("mine"), user_titles("recent")),
                                                           changes.years_of(kBrackets)) >= 3) {
        passed.insert("dynasty");
    }
    // One ranking answers both tests, so the block runs when either is wanted. It may then insert
    // the other id although it is in `skip`, which the last loop filters out again.
    if (wanted("top10_class", kClasses) || wanted("top_class", kClasses)) {
        // A class has a row for each commitment; DISTINCT reduces them to one per program and
        // year, so the ranking is not repeated for every recruit.
        const auto classes = connection.query(
            fmt::format("{} SELECT DISTINCT c.program_id, c.year FROM commitments c JOIN recent m ON m.program_id = "
                        "c.program_id AND m.year = c.year",
                        kCareerPrefix),
            changes.years_of(kClasses));
        for (const auto& row : classes) {
            const auto [program_id, year] = row.as<std::int64_t, std::int64_t>();
            const auto ranks = rank_recruiting_classes(connection, year);
            // A year without a ranking, or a program missing from it, earns neither achievement
            // and does not stop the other classes from being looked at.
            if (!ranks) continue;
            const auto rank = ranks->find(program_id);
            if (rank == ranks->end()) continue;
            // A rank of 7 earns only top10_class, while a rank of 1 earns both.
            if (rank->second <= 10) passed.insert("top10_class");
            if (rank->second == 1) passed.insert("top_class");
        }
    }
    std::vector<std::string> ids;
    for (const CatalogueEntry& entry : kAchievementCatalogue) {
        if (passed.contains(entry.id) && !skip.contains(entry.id)) ids.emplace_back(entry.id);
    }
    return ids;
}

// The std::less<> comparator lets passing_among look an id up by string_view without building a
// string.
std::set<std::string, std::less<>> load_passes(db::Connection& connection) {
    std::set<std::string, std::less<>> ids;
    for (const auto& row : connection.query("SELECT id FROM achievement_passes")) ids.insert(row.get<std::string>(0));
    return ids;
}

// The achievements the save has passed, with those that pass among its records changed since the last
// check: written to the save, and the changes forgotten.
std::set<std::string, std::less<>> update_passes(db::Connection& connection) {
    // Ids already passed are handed on as the ones to skip, so a pass is permanent: later changes
    // to the records behind it do not take it back.
    std::set<std::string, std::less<>> ids = load_passes(connection);
    const Changes changes = load_changes(connection);
    if (!changes.any()) return ids;
    // The tests run before anything is written. If a query throws, the change rows are still there
    // and the next check looks at the same years again.
    const std::vector<std::string> fresh = passing_among(connection, changes, ids);
    // The new passes and the deletion of the changes are committed together. Were the changes to
    // go without the passes, nothing would start those tests again and the unlocks would be
    // missed.
    db::Transaction tx(connection);
    for (const std::string& id : fresh) {
        connection.execute("INSERT OR IGNORE INTO achievement_passes (id) VALUES (?1)", id);
        ids.insert(id);
    }
    // Runs even when no test passed, so that years already looked at are not tested again at the
    // next check.
    connection.execute("DELETE FROM achievement_changes");
    tx.commit();
    return ids;
}

}  // namespace

// Uses only the ids of `skip`, not their times. It ignores the passes and changes stored in the
// save and writes nothing, so calling it does not affect the next check.
std::vector<std::string> passing_achievements(db::Connection& connection, const UnlockedMap& skip) {
    std::set<std::string, std::less<>> skipped;
    for (const auto& [id, when] : skip) skipped.insert(id);
    return passing_among(connection, kEverything, skipped);
}

void check_achievements(OpenSave& save) {
    const auto folder = data_folder();
    if (!folder) return;
    UnlockedRead read = read_unlocked_file(*folder);
    // With nothing left to unlock no query is run, and the change rows stay in the save untouched.
    if (every_entry_unlocked(read.unlocked)) return;

    std::set<std::string, std::less<>> passed;
    try {
        passed = update_passes(save.connection);
    } catch (const AppErrorException& e) {
        // Ends the check before any unlock is stamped or queued.
        append_app_log("achievements: " + app_error_to_string(e.error));
        return;
    }

    // Read once, so that unlocks found by the same check share one time.
    const std::uint64_t now = now_seconds();
    std::vector<Achievement> fresh;
    for (const CatalogueEntry& entry : kAchievementCatalogue) {
        const std::string id(entry.id);
        // Passes belong to the save, unlock times to the data folder. An achievement already
        // unlocked through another save is not announced again, while one this save passed earlier
        // but the file lacks is stamped now.
        if (!passed.contains(id) || read.unlocked.contains(id)) continue;
        read.unlocked[id] = now;
        fresh.push_back({id, std::string(entry.name), std::string(entry.description), now});
    }
    if (fresh.empty()) return;

    // A file that cannot be written costs only the record; the interface still hears of the unlocks.
    try {
        // The map returned is not needed here: the queue is filled from `fresh`, with the times
        // set above.
        store_unlocked(*folder, read.unlocked);
    } catch (const AppErrorException& e) {
        append_app_log("achievements: " + app_error_to_string(e.error));
    }
    // New unlocks go behind those the interface has not collected yet, so none is overwritten.
    std::vector<Achievement>& queued = pending_unlocks(save);
    queued.insert(queued.end(), fresh.begin(), fresh.end());
}

}  // namespace bt
