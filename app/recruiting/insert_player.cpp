/*
 * Stores a generated player through one of two insert statements, chosen by whether his position
 * is a pitcher's. Both share the template run_insert, whose parameter is the number of ratings the
 * chosen statement expects, and the new row id is read straight after the insert.
 */
#include "app/recruiting/insert_player.hpp"

#include <array>
#include <fmt/format.h>
#include <tuple>

namespace bt {
namespace {

// In both statements ?1 to ?13 are the same common columns and the ratings start at ?14: eight for
// a hitter, up to ?21, and five for a pitcher, up to ?18. The column order must match the order of
// the player's ratings, since they are bound by position.
constexpr std::string_view kInsertHitter =
    "INSERT INTO players (program_id, status, first_name, last_name, position, bats, throws, hs_class,\n"
    "             hometown, home_state, home_lat, home_lon, potential, contact, power, eye, speed, c_glove, "
    "if_glove, of_glove, arm)\n"
    "         VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, "
    "?21)";
constexpr std::string_view kInsertPitcher =
    "INSERT INTO players (program_id, status, first_name, last_name, position, bats, throws, hs_class,\n"
    "             hometown, home_state, home_lat, home_lon, potential, stamina, fastball, offspeed, control, iq)\n"
    "         VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)";

constexpr std::size_t kHitterRatings = 8;
constexpr std::size_t kPitcherRatings = 5;

template <std::size_t N>
void run_insert(db::Connection& connection, std::string_view sql, std::optional<std::int64_t> program_id,
                std::string_view status, const GeneratedPlayer& p) {
    // The count is checked before the copy: a longer list would write past the array, and a
    // shorter one would store zeros as ratings.
    if (p.ratings.size() != N) {
        raise(AppError::database(
            fmt::format("{} ratings for a player at {}, whose set has {}", p.ratings.size(), to_text(p.position), N)));
    }
    std::array<std::int32_t, N> ratings{};
    std::copy(p.ratings.begin(), p.ratings.end(), ratings.begin());
    // Unpacks the array into separate arguments, so the first rating lands in ?14 and the rest
    // follow in order.
    std::apply(
        [&](auto... r) {
            connection.cached(sql)
                .bind(program_id, status, p.first_name, p.last_name, to_text(p.position), to_text(p.bats),
                      to_text(p.throws), p.hs_class, p.hometown, p.home_state, p.home_lat, p.home_lon,
                      to_text(p.potential), r...)
                .run();
        },
        ratings);
}

}  // namespace

std::int64_t insert_player(db::Connection& connection, std::optional<std::int64_t> program_id, std::string_view status,
                           const GeneratedPlayer& player) {
    if (is_pitcher(player.position)) {
        run_insert<kPitcherRatings>(connection, kInsertPitcher, program_id, status, player);
    } else {
        run_insert<kHitterRatings>(connection, kInsertHitter, program_id, status, player);
    }
    // Must follow the insert directly, as another insert on this connection would change the
    // answer.
    return connection.last_insert_rowid();
}

}  // namespace bt
