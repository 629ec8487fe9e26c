/*
 * Turns one save file into a summary, and a summary into the JSON object the list shows. The
 * modification time comes from the file's metadata and the id from the caller; the rest is one row
 * read from the database. The file is examined first, then opened read-only and checked for its
 * game row, and the query runs last.
 */
#include "app/saves/save_summary.hpp"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

#include "app/db/save_db.hpp"
#include "app/error/error.hpp"
#include "app/game/stored_values.hpp"

namespace bt {

SaveSummary read_save_summary(const std::string& id, const std::filesystem::path& file) {
    struct stat info {};
    // errno is read at once, before another call can overwrite it.
    if (::stat(file.c_str(), &info) != 0) raise(AppError::file(os_error_text(errno)));

    db::Connection connection = db::open_save_readonly(file);
    db::require_game_row(connection);
    // Naming a column the table lacks would fail the whole statement, so NULL stands in for it and
    // the row keeps its seven columns.
    const bool has_universe = db::has_column(connection, "game", "universe");
    const std::string sql = std::string("SELECT g.name, g.year, g.phase, p.school, p.nickname, c.name, ") +
                            (has_universe ? "g.universe" : "NULL") +
                            " FROM game g"
                            " LEFT JOIN programs p ON p.id = g.user_program_id"
                            " LEFT JOIN conferences c ON c.id = p.conference_id"
                            " WHERE g.id = 1";
    // The left joins keep the game row when no program matches; school, nickname and conference
    // are then null.
    auto [name, year, phase, school, nickname, conference, universe] =
        connection.query_one(sql)
            .as<std::string, std::int64_t, std::string, std::optional<std::string>, std::optional<std::string>,
                std::optional<std::string>, std::optional<std::string>>();
    return SaveSummary{id,
                       std::move(name),
                       year,
                       parse_stored_phase(phase),
                       std::move(school),
                       std::move(nickname),
                       std::move(conference),
                       std::move(universe),
                       std::max<std::int64_t>(info.st_mtime, 0)};
}

json::OrderedJson save_summary_json(const SaveSummary& s) {
    // An absent value becomes an explicit null, so the key stays in the object.
    const auto optional_text = [](const std::optional<std::string>& text) {
        return text ? json::OrderedJson(*text) : json::OrderedJson(nullptr);
    };
    json::OrderedJson out;
    out["id"] = s.id;
    out["name"] = s.name;
    out["year"] = s.year;
    out["phase"] = to_text(s.phase);
    out["school"] = optional_text(s.school);
    out["nickname"] = optional_text(s.nickname);
    out["conference"] = optional_text(s.conference);
    out["universe"] = optional_text(s.universe);
    out["last_played"] = s.last_played;
    return out;
}

}  // namespace bt
