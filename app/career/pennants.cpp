/*
 * Collects the pennants of the user's coach from every save in a folder into one sorted list. Each
 * file is opened read-only and handled alone: the years are assigned to the programs he led, and
 * each program then contributes the brackets and conference titles of its own years. Since a save
 * may lack some tables or columns, those are looked for before they are queried. A save that fails
 * is logged and skipped.
 */
#include "app/career/pennants.hpp"

#include <fmt/format.h>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "app/db/save_db.hpp"
#include "app/error/error.hpp"
#include "app/game/bracket_readers.hpp"
#include "app/game/naming_store.hpp"
#include "app/host/log.hpp"
#include "app/saves/saves_folder.hpp"

namespace bt {
namespace {

// The series name for a save whose game table has no naming column.
constexpr std::string_view kOldSeriesName = "College World Series";

// What a pennant takes from its program. The conference and the colours may be null in the save.
struct PennantProgram {
    std::string school;
    std::string nickname;
    std::optional<std::int64_t> conference_id;
    std::optional<std::string> primary_color;
    std::optional<std::string> secondary_color;
};

// Year -> the program the coach led that year; other years count for the current program.
struct CoachYears {
    std::int64_t current = 0;
    std::map<std::int64_t, std::int64_t> evaluated;

    // With current 7 and evaluated holding only 2028 for program 4, the year 2028 gives 4, while
    // 2027 and 2030 give 7. The fallback also covers a year still being played, which has no
    // evaluation yet.
    std::int64_t program_of(std::int64_t year) const {
        const auto it = evaluated.find(year);
        return it == evaluated.end() ? current : it->second;
    }
};

// Asks SQLite's own schema table, so an absent table answers false instead of making a later query
// fail.
bool has_table(db::Connection& connection, std::string_view table) {
    return connection.query_value<bool>(
        "SELECT EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1)", table);
}

// When the save has no evaluations table, or the program no head coach, the map stays empty and
// every year counts for the current program.
CoachYears load_coach_years(db::Connection& connection, std::int64_t user_program) {
    CoachYears years{user_program, {}};
    if (!has_table(connection, "evaluations")) return years;
    // The lowest id is taken, so the choice is fixed even if two head coaches were stored.
    const auto coach = connection.query_optional(
        "SELECT id FROM coaches WHERE program_id = ?1 AND role = 'head' ORDER BY id LIMIT 1", user_program);
    if (!coach) return years;
    for (const db::Row& row : connection.query("SELECT year, program_id FROM evaluations WHERE coach_id = ?1",
                                               coach->get<std::int64_t>(0))) {
        const auto [year, program_id] = row.as<std::int64_t, std::int64_t>();
        years.evaluated[year] = program_id;
    }
    return years;
}

// Reads the program as it is now, so an old pennant carries today's school name, nickname and
// colours.
PennantProgram load_pennant_program(db::Connection& connection, std::int64_t program_id) {
    PennantProgram p;
    std::tie(p.school, p.nickname, p.conference_id, p.primary_color, p.secondary_color) =
        connection
            .query_one(
                "SELECT school, nickname, conference_id, primary_color, secondary_color FROM programs "
                "WHERE id = ?1",
                program_id)
            .as<std::string, std::string, std::optional<std::int64_t>, std::optional<std::string>,
                std::optional<std::string>>();
    return p;
}

// The program's brackets of the years it counts for. A conference bracket decides the title when it is
// the final between the pools (pool 0) or the only bracket of its conference that year.
std::vector<BracketAppearance> load_bracket_appearances(db::Connection& connection, std::int64_t program_id,
                                                        const CoachYears& years) {
    std::vector<BracketAppearance> appearances;
    // IS compares null as a value: a bracket without a champion gives false, where = would give
    // null and couldn't be read as a bool. The formatted part is a fixed SQL expression, while the
    // program id is bound.
    for (const db::Row& row : connection.query(
             fmt::format("SELECT b.year, b.stage, b.champion_id IS ?1, b.number, {} "
                         "FROM brackets b JOIN bracket_teams t ON t.bracket_id = b.id "
                         "WHERE t.program_id = ?1 AND b.stage IN ('conference', 'cws', 'final') ORDER BY b.year, b.id",
                         kDecidesConferenceTitle),
             program_id)) {
        BracketAppearance a;
        std::tie(a.year, a.stage, a.champion, a.number, a.decides_title) =
            row.as<std::int64_t, std::string, bool, std::int64_t, bool>();
        // Drops the program's brackets from years in which the coach led another one.
        if (years.program_of(a.year) == program_id) appearances.push_back(std::move(a));
    }
    return appearances;
}

// A conference title here is a first place in the season's conference ranking; titles won in
// brackets come from load_bracket_appearances.
std::vector<PennantMark> load_conference_titles(db::Connection& connection, std::int64_t program_id,
                                                const CoachYears& years, bool stores_conference) {
    // Selecting NULL in place of the absent column keeps two columns in the result, so the same
    // reading code serves both kinds of save. The mark then has no conference, and
    // read_save_pennants falls back to the program's.
    const std::string sql =
        fmt::format("SELECT year, {} FROM seasons WHERE program_id = ?1 AND conf_rank = 1 ORDER BY year",
                    stores_conference ? "conference_id" : "NULL");
    std::vector<PennantMark> marks;
    db::Statement stmt = connection.prepare(sql);
    stmt.bind(program_id);
    while (stmt.step()) {
        const auto [year, conference_id] = stmt.as<std::int64_t, std::optional<std::int64_t>>();
        if (years.program_of(year) == program_id) {
            marks.push_back(PennantMark{PennantKind::Conference, year, conference_id});
        }
    }
    return marks;
}

}  // namespace

// Without a user program there is no career to show, and the list is empty. Any error goes up to
// the caller, with nothing returned for this save.
std::vector<Pennant> read_save_pennants(const std::filesystem::path& file) {
    db::Connection connection = db::open_save_readonly(file);
    const auto user_program =
        connection.query_value<std::optional<std::int64_t>>("SELECT user_program_id FROM game WHERE id = 1");
    if (!user_program) return {};

    std::map<std::int64_t, std::string> conferences;
    for (const db::Row& row : connection.query("SELECT id, abbrev FROM conferences")) {
        auto [id, abbrev] = row.as<std::int64_t, std::string>();
        conferences[id] = std::move(abbrev);
    }
    // Empty both for no id and for an id the conferences table doesn't hold, so one test covers
    // both cases below.
    const auto abbrev_of = [&](std::optional<std::int64_t> id) -> std::optional<std::string> {
        if (!id) return std::nullopt;
        const auto it = conferences.find(*id);
        return it == conferences.end() ? std::nullopt : std::optional(it->second);
    };
    // The column is checked first because load_naming is only for saves that have it.
    const std::string series_name =
        db::has_column(connection, "game", "naming") ? load_naming(connection).series : std::string(kOldSeriesName);
    const bool stores_conference = db::has_column(connection, "seasons", "conference_id");

    const CoachYears years = load_coach_years(connection, *user_program);
    // A set, because each pass below reads all the years of a program: one led for three seasons
    // would otherwise yield its pennants three times. The current program is included even without
    // an evaluation.
    std::set<std::int64_t> programs{years.current};
    for (const auto& [year, program_id] : years.evaluated) programs.insert(program_id);

    std::vector<Pennant> pennants;
    for (const std::int64_t program_id : programs) {
        const PennantProgram program = load_pennant_program(connection, program_id);
        // Bracket marks and ranking titles go into one list, so both get their conference and
        // colours in the same way.
        std::vector<PennantMark> marks = bracket_pennants(load_bracket_appearances(connection, program_id, years));
        for (PennantMark& mark : load_conference_titles(connection, program_id, years, stores_conference)) {
            marks.push_back(mark);
        }
        for (const PennantMark& mark : marks) {
            // The conference stored with the title comes first, as the program may have changed
            // conference since; its present one is only the fallback.
            std::optional<std::string> conference = abbrev_of(mark.conference_id);
            if (!conference) conference = abbrev_of(program.conference_id);
            pennants.push_back(Pennant{series_name, mark.kind, mark.year, program.school, program.nickname,
                                       std::move(conference), program.primary_color, program.secondary_color});
        }
    }
    return pennants;
}

std::vector<Pennant> gather_career_pennants(const std::filesystem::path& saves_folder) {
    std::vector<Pennant> pennants;
    for (const SaveFileEntry& entry : list_save_files(saves_folder)) {
        try {
            // The save is read completely before its first pennant is added, so a save that fails
            // halfway leaves none behind.
            for (Pennant& pennant : read_save_pennants(entry.path)) pennants.push_back(std::move(pennant));
        } catch (const AppErrorException& e) {
            append_app_log(fmt::format("pennants skip save {}: {}", entry.id, app_error_to_string(e.error)));
        } catch (const std::exception& e) {
            append_app_log(fmt::format("pennants skip save {}: {}", entry.id, e.what()));
        }
    }
    // Sorted only after the last save, since the pennants of different saves have to be merged
    // into one order.
    sort_pennants(pennants);
    return pennants;
}

}  // namespace bt
