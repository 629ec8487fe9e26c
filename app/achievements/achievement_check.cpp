#include "app/achievements/achievement_check.hpp"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <set>

#include "app/achievements/achievement_catalogue.hpp"
#include "app/achievements/achievement_file.hpp"
#include "app/achievements/pending_unlocks.hpp"
#include "app/game/bracket_readers.hpp"
#include "app/host/log.hpp"
#include "app/host/paths.hpp"
#include "app/recruiting/class_ranks.hpp"

namespace bt {
namespace fs = std::filesystem;
namespace {

// Whose record counts: `me` is the head coach of the user's program; `mine` every program and
// year he coached, by his evaluations at any program, plus the current program and year.
constexpr std::string_view kCareerPrefix =
    "WITH me AS (\n"
    "SELECT c.id FROM coaches c JOIN game g ON c.program_id = g.user_program_id WHERE c.role = 'head'),\n"
    "mine AS (\n"
    "SELECT program_id, year FROM evaluations WHERE coach_id = (SELECT id FROM me)\n"
    "UNION SELECT user_program_id, year FROM game WHERE user_program_id IS NOT NULL)";

constexpr std::string_view kCoach = "(SELECT id FROM me)";

// The played games won by the user's program in a year it was his, found through that program's and
// year's games rather than every game of the save.
const std::string kUserWins =
    "SELECT w.* FROM (SELECT g.year, m.program_id AS program, g.managed FROM mine m\n"
    "JOIN games g ON g.year = m.year AND m.program_id IN (g.home_id, g.away_id)\n"
    "WHERE g.home_runs IS NOT NULL\n"
    "AND m.program_id = CASE WHEN g.home_runs > g.away_runs THEN g.home_id ELSE g.away_id END) w";

const std::string kUserTitles =
    "SELECT b.year FROM brackets b JOIN mine m ON m.program_id = b.champion_id AND m.year = b.year\n"
    "WHERE b.stage = 'final'";

std::string reached(std::string_view stages) {
    return fmt::format(
        "SELECT 1 FROM bracket_teams t JOIN brackets b ON b.id = t.bracket_id JOIN mine m\n"
        "ON m.program_id = t.program_id AND m.year = b.year WHERE b.stage IN ({})",
        stages);
}

struct ExistsTest {
    std::string_view id;
    std::string sql;
};

// The tests that pass when their query finds a row, in the order they run.
std::vector<ExistsTest> exists_tests() {
    return {
        {"first_win", kUserWins},
        {"game_day_win", fmt::format("{} WHERE w.managed = 1", kUserWins)},
        {"fifty_wins", fmt::format("SELECT 1 FROM ({}) GROUP BY year, program HAVING COUNT(*) >= 50", kUserWins)},
        {"conference_title",
         "SELECT 1 FROM seasons s JOIN mine m ON m.program_id = s.program_id AND m.year = s.year "
         "WHERE s.conf_rank = 1"},
        {"tournament_title",
         fmt::format("SELECT 1 FROM brackets b JOIN mine m ON m.program_id = b.champion_id AND m.year = b.year\n"
                     "WHERE {}",
                     kDecidesConferenceTitle)},
        {"field", reached("'regional', 'super', 'cws', 'final'")},
        {"super", reached("'super', 'cws', 'final'")},
        {"omaha", reached("'cws', 'final'")},
        {"champion", kUserTitles},
        {"repeat", fmt::format("SELECT 1 FROM ({}) a JOIN ({}) b ON b.year = a.year + 1", kUserTitles, kUserTitles)},
        {"cinderella",
         fmt::format("SELECT 1 FROM brackets b JOIN mine m ON m.program_id = b.champion_id AND m.year = b.year\n"
                     "WHERE b.stage = 'final' AND COALESCE(\n"
                     "(SELECT s.prestige_before FROM evaluations e JOIN seasons s ON s.program_id = e.program_id "
                     "AND s.year = e.year\n"
                     "WHERE e.coach_id = {} AND e.program_id = b.champion_id ORDER BY e.year LIMIT 1),\n"
                     "(SELECT hire_prestige FROM coaches WHERE id = {})) < 50",
                     kCoach, kCoach)},
        {"builder",
         "SELECT 1 FROM seasons s JOIN mine m ON m.program_id = s.program_id AND m.year = s.year\n"
         "GROUP BY s.program_id\n"
         "HAVING MAX(s.prestige_after) - (SELECT s2.prestige_before FROM seasons s2 JOIN mine m2\n"
         "ON m2.program_id = s2.program_id AND m2.year = s2.year\n"
         "WHERE s2.program_id = s.program_id ORDER BY s2.year LIMIT 1) >= 20"},
        {"five_star",
         "SELECT 1 FROM commitments c JOIN players p ON p.id = c.recruit_id JOIN mine m\n"
         "ON m.program_id = c.program_id AND m.year = c.year WHERE p.stars = 5"},
        {"facility_max",
         "SELECT 1 FROM projects p JOIN mine m ON m.program_id = p.program_id AND m.year = p.started_year\n"
         "WHERE p.to_level = 5 AND p.done = 1"},
        {"poy",
         "SELECT 1 FROM awards a JOIN mine m ON m.program_id = a.program_id AND m.year = a.year\n"
         "WHERE a.kind = 'player_of_year' AND a.conference_id IS NULL"},
        {"all_american",
         "SELECT 1 FROM awards a JOIN mine m ON m.program_id = a.program_id AND m.year = a.year\n"
         "WHERE a.kind = 'all_american' AND a.team = 1"},
        {"exceeded", fmt::format("SELECT 1 FROM evaluations WHERE coach_id = {} AND grade >= 15", kCoach)},
        {"survivor", fmt::format("SELECT 1 FROM evaluations a JOIN evaluations b ON b.coach_id = a.coach_id "
                                 "AND b.program_id = a.program_id\n"
                                 "AND b.year > a.year WHERE a.coach_id = {} AND a.security < 35 AND b.security >= 60",
                                 kCoach)},
        {"new_job", "SELECT 1 FROM job_offers WHERE status = 'accepted'"},
        {"fired", fmt::format("SELECT 1 FROM evaluations WHERE coach_id = {} AND outcome = 'fired'", kCoach)},
        {"lifer", fmt::format("SELECT 1 FROM evaluations WHERE coach_id = {} GROUP BY program_id HAVING COUNT(*) >= 20",
                              kCoach)},
    };
}

bool passes(db::Connection& connection, std::string_view test) {
    return connection.query_value<bool>(fmt::format("{} SELECT EXISTS ({})", kCareerPrefix, test));
}

// Column 0 of the first row of a query run with the career prefix.
std::int64_t query_career_count(db::Connection& connection, std::string_view sql) {
    return connection.query_value<std::int64_t>(fmt::format("{} {}", kCareerPrefix, sql));
}

std::uint64_t now_seconds() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return seconds < 0 ? 0 : static_cast<std::uint64_t>(seconds);
}

bool every_entry_unlocked(const UnlockedMap& unlocked) {
    return std::all_of(kAchievementCatalogue.begin(), kAchievementCatalogue.end(),
                       [&](const CatalogueEntry& entry) { return unlocked.contains(std::string(entry.id)); });
}

// The passed ids not skipped, in catalogue order.
std::vector<std::string> sorted_ids(const std::set<std::string_view>& passed, const UnlockedMap& skip) {
    std::vector<std::string> ids;
    for (const CatalogueEntry& entry : kAchievementCatalogue) {
        if (passed.contains(entry.id) && !skip.contains(std::string(entry.id))) ids.emplace_back(entry.id);
    }
    return ids;
}

}  // namespace

std::vector<std::string> passing_achievements(db::Connection& connection, const UnlockedMap& skip) {
    const auto wanted = [&](std::string_view id) { return !skip.contains(std::string(id)); };
    std::set<std::string_view> passed;
    for (const ExistsTest& test : exists_tests()) {
        if (wanted(test.id) && passes(connection, test.sql)) passed.insert(test.id);
    }
    if (wanted("decade") &&
        query_career_count(connection, "SELECT COUNT(*) FROM evaluations WHERE coach_id = (SELECT id FROM me)") >= 10) {
        passed.insert("decade");
    }
    if (wanted("dynasty") &&
        query_career_count(connection, fmt::format("SELECT COUNT(*) FROM ({})", kUserTitles)) >= 3) {
        passed.insert("dynasty");
    }
    if (!wanted("top10_class") && !wanted("top_class")) return sorted_ids(passed, skip);
    const auto classes = connection.query(fmt::format(
        "{} SELECT DISTINCT c.program_id, c.year FROM commitments c JOIN mine m ON m.program_id = c.program_id "
        "AND m.year = c.year",
        kCareerPrefix));
    for (const auto& row : classes) {
        const auto [program_id, year] = row.as<std::int64_t, std::int64_t>();
        const auto ranks = rank_recruiting_classes(connection, year);
        if (!ranks) continue;
        const auto rank = ranks->find(program_id);
        if (rank == ranks->end()) continue;
        if (rank->second <= 10) passed.insert("top10_class");
        if (rank->second == 1) passed.insert("top_class");
    }
    return sorted_ids(passed, skip);
}

void check_achievements(OpenSave& save) {
    const auto folder = data_folder();
    if (!folder) return;
    UnlockedRead read = read_unlocked_file(*folder);
    if (every_entry_unlocked(read.unlocked)) return;

    std::vector<std::string> passed;
    try {
        passed = passing_achievements(save.connection, read.unlocked);
    } catch (const AppErrorException& e) {
        append_app_log("achievements: " + app_error_to_string(e.error));
        return;
    }

    const std::uint64_t now = now_seconds();
    std::vector<Achievement> fresh;
    for (const CatalogueEntry& entry : kAchievementCatalogue) {
        const std::string id(entry.id);
        if (std::find(passed.begin(), passed.end(), id) == passed.end() || read.unlocked.contains(id)) continue;
        read.unlocked[id] = now;
        fresh.push_back({id, std::string(entry.name), std::string(entry.description), now});
    }
    if (fresh.empty()) return;

    // A file that cannot be written costs only the record; the interface still hears of the unlocks.
    try {
        store_unlocked(*folder, read.unlocked);
    } catch (const AppErrorException& e) {
        append_app_log("achievements: " + app_error_to_string(e.error));
    }
    std::vector<Achievement>& queued = pending_unlocks(save);
    queued.insert(queued.end(), fresh.begin(), fresh.end());
}

}  // namespace bt
