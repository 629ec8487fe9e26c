// Loading every roster and every stored lineup card of a 310-program league, as a day of simulation
// does once before its first game. Target: a few tens of milliseconds.

#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <string>

#include "app/db/connection.hpp"
#include "app/db/migrations.hpp"
#include "app/db/transaction.hpp"
#include "app/lineup/cards.hpp"
#include "app/lineup/rosters.hpp"

namespace {

constexpr std::int64_t kPrograms = 310;
// Sixteen hitters, then six SP and twelve RP. It must stay at 100 or below, or the player ids of
// neighbouring programs would collide.
constexpr std::int64_t kPlayersPerProgram = 34;

// Each program: hitters at C to DH, bench hitters, then pitchers, with a card for its first nine.
bt::db::Connection league() {
    // Kept in memory, so the benchmark measures queries and row building rather than disk access.
    bt::db::Connection db = bt::db::Connection::open_in_memory();
    bt::db::migrate(db);
    // One transaction covers all 10,540 players and their cards; otherwise each insert would
    // commit by itself.
    bt::db::Transaction tx(db);
    db.execute("INSERT INTO conferences (id, name, abbrev) VALUES (1, 'League', 'LG')");
    for (std::int64_t program = 1; program <= kPrograms; ++program) {
        db.execute(
            "INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, "
            "roster_limit) VALUES (?1, 1, ?2, 'Team', 'City', 'ST', 35.0, -90.0, 50, 34)",
            program, fmt::format("School {}", program));
        for (std::int64_t i = 0; i < kPlayersPerProgram; ++i) {
            // Program 12's player 5 gets id 1205.
            const std::int64_t id = program * 100 + i;
            const bool pitcher = i >= 16;
            // Indexes 0 to 8 take the nine positions once each, and 9 to 15 repeat the first seven
            // for the bench. From 16 on they are pitchers, SP up to 21 and RP after that.
            const std::string position =
                pitcher ? (i < 22 ? "SP" : "RP") : std::string(bt::to_text(static_cast<bt::Position>(i % 9)));
            const bt::db::Value rating = std::int64_t{300 + i * 10};
            // A player has only one set of ratings, and the other is stored as null: index 3 hits
            // at 330, while index 20 pitches at 500.
            const bt::db::Value hitting = pitcher ? bt::db::Value(bt::db::null) : rating;
            const bt::db::Value pitching = pitcher ? rating : bt::db::Value(bt::db::null);
            db.execute(
                "INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, "
                "hs_class, hometown, home_state, home_lat, home_lon, contact, power, eye, speed, c_glove, "
                "if_glove, of_glove, arm, stamina, fastball, offspeed, control, iq) VALUES (?1, ?2, "
                "'rostered', 'A', 'B', ?3, 'R', 'R', 2028, 'Town', 'ST', 35.0, -90.0, ?4, ?4, ?4, ?4, ?4, ?4, "
                "?4, ?4, ?5, ?5, ?5, ?5, ?5)",
                id, program, position, hitting, pitching);
            // The first nine fill batting slots 0 to 8, so no position appears twice in the order.
            if (i < 9) {
                db.execute(
                    "INSERT INTO lineup_cards (program_id, kind, slot, player_id, position) "
                    "VALUES (?1, 'order', ?2, ?3, ?4)",
                    program, i, id, position);
            } else if (i >= 16 && i < 20) {
                // Indexes 16 to 19, the first four SP, become rotation slots 0 to 3.
                db.execute(
                    "INSERT INTO lineup_cards (program_id, kind, slot, player_id) VALUES (?1, 'rotation', ?2, ?3)",
                    program, i - 16, id);
            }
        }
    }
    tx.commit();
    return db;
}

void BM_load_all_rosters_and_cards(benchmark::State& state) {
    bt::db::Connection db = league();
    for (auto _ : state) {
        // The rosters are loaded inside the loop because the card loader takes them as input, so
        // the time covers both steps.
        const bt::RosterMap rosters = bt::load_rosters(db, std::nullopt);
        benchmark::DoNotOptimize(bt::load_lineup_cards(db, rosters));
    }
}
BENCHMARK(BM_load_all_rosters_and_cards)->Unit(benchmark::kMillisecond);

}  // namespace
