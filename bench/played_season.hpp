#pragma once
// The built-in league (310 programs, default rules) with its regular season scheduled and scored by a
// fixed rule instead of being simulated: the starting point of the postseason and results benchmarks.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/db/save_db.hpp"
#include "app/db/transaction.hpp"
#include "app/world/create_world.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/schedule/schedule.hpp"
#include "tests/support/temp_folder.hpp"

namespace bench {
namespace fs = std::filesystem;

inline constexpr std::int64_t kYear = 2027;

// A fixed, unseeded outcome: about four home wins in seven.
inline void score_day(bt::db::Connection& connection, std::int32_t day) {
    connection.execute(
        "UPDATE games SET home_runs = CASE WHEN (home_id * 31 + away_id * 17 + day) % 7 < 4 THEN 5 ELSE 2 END, "
        "away_runs = 3 WHERE year = ?1 AND day = ?2 AND home_runs IS NULL",
        kYear, day);
}

inline std::optional<std::int32_t> next_day(bt::db::Connection& connection) {
    return connection.query_value<std::optional<std::int32_t>>(
        "SELECT MIN(day) FROM games WHERE year = ?1 AND home_runs IS NULL", kYear);
}

// The built-in world with its regular season played, at the start of the postseason phase.
class Template {
public:
    Template() {
        folder_ = bt::test::make_temp_folder("bt-bench");
        bt::db::Connection connection = bt::db::open_save_db(file());
        connection.execute(
            "INSERT INTO game (id, name, seed, created_at, year, phase) "
            "VALUES (1, 'Bench', 2027, datetime('now'), ?1, 'regular_season')",
            kYear);
        bt::create_world(connection, kYear, kYear, bt::builtin_universe());
        std::vector<bt::ScheduleProgram> programs;
        for (const auto& row : connection.query("SELECT id, conference_id, lat, lon FROM programs ORDER BY id")) {
            const auto [id, conference_id, lat, lon] = row.as<std::int64_t, std::int64_t, double, double>();
            programs.push_back({id, conference_id, lat, lon});
        }
        bt::Rng rng = bt::derive_stream(kYear, bt::tags::kSchedule, kYear);
        bt::db::Transaction tx(connection);
        for (const bt::ScheduledGame& g : bt::build_schedule(programs, 10, true, rng)) {
            connection.execute(
                "INSERT INTO games (year, day, stage, conference, home_id, away_id) "
                "VALUES (?1, ?2, 'regular', ?3, ?4, ?5)",
                kYear, g.day, g.conference ? 1 : 0, g.home_id, g.away_id);
        }
        while (const auto day = next_day(connection)) score_day(connection, *day);
        connection.execute("UPDATE game SET phase = 'postseason' WHERE id = 1");
        tx.commit();
        connection.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    ~Template() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path file() const { return folder_ / "template.sqlite"; }
    const fs::path& folder() const { return folder_; }

private:
    fs::path folder_;
};

}  // namespace bench
