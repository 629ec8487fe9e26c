/*
 * Recruits a founding class away from the save and brings only that class back. start_new_world
 * completes the save's facilities, copies it into memory, sets the copy back a year and steps it
 * through the recruiting weeks. Year, phase and user program change in the copy alone, which is
 * dropped on return. copy_back_class is the one step that writes the result to the save, and it
 * runs only when the copy's recruiting has closed.
 */
#include "app/world/founding_year.hpp"

#include <string>
#include <vector>

#include "app/db/backup.hpp"
#include "app/db/transaction.hpp"
#include "app/recruiting/recruiting_calendar.hpp"
#include "app/recruiting/recruiting_cycle.hpp"
#include "app/world/seed_facilities.hpp"

namespace bt {
namespace {

std::int64_t recruiting_week(db::Connection& connection) {
    return connection.query_value<std::int64_t>("SELECT recruiting_week FROM game WHERE id = 1");
}

// A column name as an SQL identifier: in double quotes, any quote doubled.
std::string sql_identifier(const std::string& name) {
    std::string out = "\"";
    for (const char c : name) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

}  // namespace

void copy_back_class(db::Connection& save, db::Connection& copy, std::int64_t hs_class) {
    // Everything is read before anything is written.
    db::Statement select = copy.prepare("SELECT * FROM players WHERE status='rostered' AND hs_class=?1 ORDER BY id");
    select.bind(hs_class);
    std::vector<std::string> columns;
    // The column list comes from the query itself, so a column added to players is carried over
    // without a change here. Both databases must have the same columns, which holds because the
    // copy is a backup of the save.
    for (int i = 0; i < select.column_count(); ++i) columns.emplace_back(select.column_name(i));
    const std::vector<db::Row> rows = select.rows();

    std::string names;
    std::string slots;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            names += ",";
            slots += ",";
        }
        // Columns id and hs_class give the names "id","hs_class" and the slots ?1,?2. SQLite
        // numbers parameters from 1, hence i + 1.
        names += sql_identifier(columns[i]);
        slots += "?" + std::to_string(i + 1);
    }
    const std::string insert = "INSERT INTO players (" + names + ") VALUES (" + slots + ")";

    db::Transaction tx(save);
    // Deletes the class whatever its players' status. It must come before the inserts: the new
    // rows bring their ids along, and one equal to a deleted player's id would otherwise clash.
    save.execute("DELETE FROM players WHERE hs_class=?1", hs_class);
    for (const db::Row& row : rows) save.cached(insert).bind_values(row.values()).run();
    tx.commit();
}

void start_new_world(db::Connection& save, std::int64_t seed, std::int64_t year) {
    const std::int64_t founding_class = year - 1;

    // Done before the backup, so that the save and the copy hold the same facilities, reserves,
    // boosters and salaries.
    seed_facilities(save);

    db::Connection copy = db::Connection::open_in_memory();
    db::backup(save, copy);
    // In SQLite this setting belongs to the connection and not to the database, so the backup
    // doesn't bring it. It also has no effect inside a transaction, so it stands before the one
    // below.
    copy.execute("PRAGMA foreign_keys = 1");

    {
        db::Transaction tx(copy);
        // The template freshmen leave the copy first, which opens their roster places to the class
        // about to be recruited.
        copy.execute("DELETE FROM players WHERE hs_class=?1", founding_class);
        copy.execute("UPDATE game SET year=?1,phase='recruiting',user_program_id=NULL WHERE id=1", founding_class);
        start_recruiting_class(copy, seed, founding_class);
        tx.commit();
    }
    for (int week = 0; week < kPitchingWeeks; ++week) end_recruiting_week_for_all(copy);
    // The week is read back from the copy and not assumed from the loop, so the wave runs only if
    // the weeks really led to signing.
    if (recruiting_week(copy) == kSigningWeek) run_signing_wave(copy, std::nullopt, /*finish=*/true);

    // Only a year that closed recruiting filled every roster again; without it the template freshmen
    // stay, so no program is left short of players.
    if (recruiting_week(copy) != kRecruitingClosed) return;
    copy_back_class(save, copy, founding_class);
}

}  // namespace bt
