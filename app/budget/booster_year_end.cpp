/*
 * Each program's boosters are judged against its season: a reaction is computed, a draw decides
 * who leaves, and those who stay keep or replace their wish. The count of those who stayed then
 * limits the arrivals. All of a program's draws come from one stream, so their order is part of
 * the result: adding, dropping or moving a draw changes what follows for that program. World data
 * and facilities are loaded once, before the loop.
 */
#include "app/budget/booster_year_end.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/budget/booster_generation.hpp"
#include "app/game/stored_values.hpp"
#include "engine/finance/booster_reaction.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/world/world_data.hpp"

namespace bt {
namespace {

// Kinds that don't parse are skipped, and a program with no usable row has no entry. Sorting by
// kind gives the wish and booster draws the same list order each time.
std::map<std::int64_t, std::vector<FacilityLevel>> load_facility_lists(db::Connection& connection) {
    std::map<std::int64_t, std::vector<FacilityLevel>> lists;
    for (const db::Row& row :
         connection.query("SELECT program_id, kind, level FROM facilities ORDER BY program_id, kind")) {
        const auto kind = from_text<FacilityKind>(row.get<std::string>(1));
        if (!kind) continue;
        lists[row.get<std::int64_t>(0)].emplace_back(*kind, static_cast<std::uint8_t>(row.get<std::int64_t>(2)));
    }
    return lists;
}

}  // namespace

void close_booster_year(db::Connection& connection, const GameRow& game) {
    const std::int64_t year = game.year;
    const WorldData world = load_world_data();
    const auto facilities = load_facility_lists(connection);
    for (const db::Row& program :
         connection.query("SELECT p.id, p.prestige, p.state, s.w, s.l, s.conf_rank, s.finish "
                          "FROM programs p JOIN seasons s ON s.program_id = p.id AND s.year = ?1 ORDER BY p.id",
                          year)) {
        const auto [program_id, prestige, state, wins, losses, conf_rank, finish] =
            program.as<std::int64_t, std::int64_t, std::string, std::int64_t, std::int64_t, std::optional<std::int64_t>,
                       std::string>();
        // A season without a conference rank is passed on as rank 0.
        const BoosterSeason season{wins, losses, conf_rank.value_or(0), parse_stored_finish(finish)};
        const auto listed = facilities.find(program_id);
        // The span only points into the loaded map, which outlives the loop; a program without
        // facilities gets an empty one.
        const std::span<const FacilityLevel> levels = listed == facilities.end()
                                                          ? std::span<const FacilityLevel>{}
                                                          : std::span<const FacilityLevel>{listed->second};
        // Seeding by game, year and program keeps one program's number of draws from shifting
        // another's.
        Rng rng = derive_stream(static_cast<std::uint64_t>(game.seed), tags::kBoosters, year, program_id);

        std::int64_t stayed = 0;
        for (const db::Row& booster : connection.query(
                 "SELECT id, enthusiasm, wish FROM boosters WHERE program_id = ?1 ORDER BY id", program_id)) {
            const auto [id, enthusiasm, wish_key] = booster.as<std::int64_t, std::int64_t, std::string>();
            // A wish that can't be parsed is judged as a postseason wish, and is stored as one if
            // the booster stays with it unmet.
            const BoosterWish wish = parse_booster_wish(wish_key).value_or(BoosterWish::postseason());
            const bool met = booster_wish_met(wish, season);
            const BoosterReaction reaction = booster_reaction(static_cast<std::int32_t>(enthusiasm), met, season);
            // A draw below the chance means he leaves: with a chance of 0.25, a draw of 0.20 loses
            // him and 0.25 keeps him.
            if (rng_uniform(rng) < booster_leave_chance(reaction.discouraged)) {
                // SQL reads the old row on the right of SET, so prior_enthusiasm gets the value
                // from before the change.
                connection.execute(
                    "UPDATE boosters SET program_id = NULL, left_program = ?1, left_year = ?2, "
                    "prior_enthusiasm = enthusiasm, enthusiasm = ?3 WHERE id = ?4",
                    program_id, year, reaction.enthusiasm, id);
                continue;
            }
            ++stayed;
            BoosterWish next = wish;
            // The met wish is saved before the new one replaces it. An unmet wish carries over and
            // costs no draw here.
            if (met) {
                connection.execute("UPDATE boosters SET met_wish = ?1, met_year = ?2 WHERE id = ?3",
                                   booster_wish_key(wish), year, id);
                next = draw_booster_wish(prestige, levels, rng);
            }
            connection.execute(
                "UPDATE boosters SET prior_enthusiasm = enthusiasm, enthusiasm = ?1, wish = ?2 WHERE id = ?3",
                reaction.enthusiasm, booster_wish_key(next), id);
        }

        const std::int64_t room = booster_room(prestige);
        const double chance = booster_arrival_chance(season.finish);
        // There are at most two tries, and a failed one is used up. With room for 5 and 4 who
        // stayed, a success on the first try fills the program and ends the loop.
        for (int draw = 0; draw < 2 && stayed < room; ++draw) {
            if (rng_uniform(rng) >= chance) continue;
            // The newcomer joins for the coming year, so the season just closed isn't his.
            generate_booster(connection, world, program_id, prestige, state, levels, year + 1, rng);
            ++stayed;
        }
    }
}

}  // namespace bt
