/*
 * Gives programs their starting facilities, persona, reserves and boosters, then sets the coaches'
 * salaries. The game row's seed starts a single random stream that runs through the programs in id
 * order: for each one a level and an age per facility, then the persona, then the boosters. A
 * change in that order, or in the number of draws, alters every later program of the same seed.
 * The salaries use no draws and are computed from the coaches' ratings.
 */
#include "app/world/seed_facilities.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/budget/booster_generation.hpp"
#include "app/db/transaction.hpp"
#include "engine/finance/coach_salary.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/world/world_data.hpp"

namespace bt {
namespace {

constexpr std::int32_t kMaxFacilityAge = 17;
constexpr double kLevelSpread = 0.7;
constexpr double kPrestigePerLevel = 20.0;
constexpr double kTopLevel = 5.0;

struct ProgramSeed {
    std::int64_t id = 0;
    std::int64_t prestige = 0;
    std::string state;
};

// Prestige sets the middle and the draw n moves the level around it. Prestige 70 with n = 1 gives
// 3.5 + 0.7 = 4.2, so level 4; prestige 10 with n = -2 gives -0.9, which rounds to -1 and is held
// at 0. The clamp must come before the cast, because a negative value doesn't fit the unsigned
// type.
std::uint8_t founding_level(std::int64_t prestige, double n) {
    return static_cast<std::uint8_t>(
        std::clamp(std::round(static_cast<double>(prestige) / kPrestigePerLevel + kLevelSpread * n), 0.0, kTopLevel));
}

}  // namespace

// The division drops the remainder: prestige 50 gives 6 + 2 = 8 boosters, and anything below 8
// gives 2.
std::int64_t founding_booster_count(std::int64_t prestige) { return std::max<std::int64_t>(prestige, 0) / 8 + 2; }

void seed_facilities(db::Connection& connection) {
    // One facility row is proof enough that all of this was done, because everything below is
    // committed together. It also keeps salaries and reserves that have changed since from being
    // reset.
    if (connection.query_value<bool>("SELECT EXISTS (SELECT 1 FROM facilities)")) return;

    const auto [seed, year, user_program] =
        connection.query_one("SELECT seed, year, user_program_id FROM game WHERE id = 1")
            .as<std::int64_t, std::int64_t, std::optional<std::int64_t>>();
    Rng rng = rng_new(static_cast<std::uint64_t>(seed), increments::kFounding);
    const WorldData world = load_world_data();
    std::vector<ProgramSeed> programs;
    // The order is fixed by id because it decides which draws each program receives.
    for (const auto& row : connection.query("SELECT id, prestige, state FROM programs ORDER BY id")) {
        auto [id, prestige, state] = row.as<std::int64_t, std::int64_t, std::string>();
        programs.push_back(ProgramSeed{id, prestige, std::move(state)});
    }

    db::Transaction tx(connection);
    for (const ProgramSeed& program : programs) {
        std::array<FacilityLevel, kFacilityKinds.size()> facilities{};
        for (std::size_t k = 0; k < kFacilityKinds.size(); ++k) {
            const FacilityKind kind = kFacilityKinds[k];
            const std::uint8_t level = founding_level(program.prestige, rng_normal(rng));
            // Drawn after the level on the same stream. With year 2031 a draw of 4 gives an
            // opening year of 2027.
            const std::int64_t opened = year - rng_gen_range(rng, 0, kMaxFacilityAge);
            connection.execute("INSERT INTO facilities (program_id, kind, level, opened_year) VALUES (?1, ?2, ?3, ?4)",
                               program.id, to_text(kind), level, opened);
            // Kept in memory as well, since the booster generation below takes the program's
            // facility levels.
            facilities[k] = {kind, level};
        }

        const auto persona = static_cast<Persona>(rng_gen_range(rng, 0, 2));
        // Prestige 60 gives 200,000 + 60 * 20,000 = 1,400,000 in reserves.
        connection.execute("UPDATE programs SET persona = ?1, reserves = ?2 WHERE id = ?3", to_text(persona),
                           kBaseReserves + kReservesPerPrestige * program.prestige, program.id);

        for (std::int64_t b = founding_booster_count(program.prestige); b > 0; --b) {
            generate_booster(connection, world, program.id, program.prestige, program.state, facilities, year, rng);
        }
    }

    // Dividing by 3.0 keeps the fraction, which SQLite would drop between whole numbers: ratings
    // 50, 60 and 65 average 58.33 and not 58.
    for (const auto& row :
         connection.query("SELECT id, (recruiting + scouting + development) / 3.0, role = 'head' FROM coaches")) {
        const auto [id, average, head] = row.as<std::int64_t, double, bool>();
        connection.execute("UPDATE coaches SET salary = ?1 WHERE id = ?2", founding_salary(average, head), id);
    }
    // Must follow the loop above, which gives every coach a salary, the user's head coach
    // included.
    if (user_program) {
        connection.execute("UPDATE coaches SET salary = 0 WHERE program_id = ?1 AND role = 'head'", *user_program);
    }
    tx.commit();
}

}  // namespace bt
