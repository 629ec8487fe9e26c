/*
 * A new booster is drawn with the program's current boosters in view and stored as one row. The
 * draw is made on the caller's random stream, so its place among the caller's other draws affects
 * the result.
 */
#include "app/budget/booster_generation.hpp"

#include <vector>

#include "engine/finance/booster.hpp"

namespace bt {

void generate_booster(db::Connection& connection, const WorldData& world, std::int64_t program_id,
                      std::int64_t prestige, std::string_view state, std::span<const FacilityLevel> facilities,
                      std::int64_t year, Rng& rng) {
    // Boosters who left have no program_id any more, so the draw isn't told of them.
    std::vector<CurrentBooster> current;
    for (const auto& row :
         connection.query("SELECT last_name, background FROM boosters WHERE program_id = ?1", program_id)) {
        auto [last_name, background] = row.as<std::string, std::string>();
        current.push_back(CurrentBooster{std::move(last_name), std::move(background)});
    }
    const NewBooster booster = draw_new_booster(world, prestige, state, facilities, current, rng);
    connection.execute(
        "INSERT INTO boosters (program_id, first_name, last_name, background, capacity, enthusiasm, wish, "
        "joined_year) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
        program_id, booster.first_name, booster.last_name, booster.background, booster.capacity, booster.enthusiasm,
        booster_wish_key(booster.wish), year);
}

}  // namespace bt
