#pragma once
// The rules a save on the built-in league keeps year after year, one function each. Every function
// answers the breaches it finds, each naming the program (and the player where there is one); an
// empty list is a rule kept.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/db/connection.hpp"

namespace bt::test {

using Breaches = std::vector<std::string>;

// A rostered player's program and the year he finished high school.
struct RosterPlace {
    std::int64_t program_id = 0;
    std::int64_t hs_class = 0;

    friend bool operator==(const RosterPlace&, const RosterPlace&) = default;
};
using RosterPlaces = std::map<std::int64_t, RosterPlace>;  // by player id

RosterPlaces load_roster_places(db::Connection& connection);

// No program has more rostered players than its roster limit.
Breaches rosters_over_limit(db::Connection& connection);
// Every program has exactly its roster limit of rostered players (when recruiting has closed).
Breaches rosters_not_filled(db::Connection& connection);
// Every program's staff card of its roster passes the lineup check: nine in the order, a rotation.
Breaches programs_unable_to_field(db::Connection& connection);

// Every rostered player is in his first to fourth season in `season`.
Breaches classes_out_of_range(db::Connection& connection, std::int64_t season);
// Against the rosters of the season before: who stayed is one class later at the same program, whoever
// is new is a freshman.
Breaches classes_not_moved_on(const RosterPlaces& before, const RosterPlaces& now, std::int64_t season);
// Every recruit signed in `year` is rostered at the program he signed with.
Breaches signings_not_rostered(db::Connection& connection, std::int64_t year);

// No lineup card, depth chart or commitment names a player rostered at another program (or, for cards
// and depth charts, a player no longer rostered).
Breaches cards_naming_others(db::Connection& connection);
Breaches depth_charts_naming_others(db::Connection& connection);
Breaches commitments_naming_others(db::Connection& connection);

// Every program played `games` regular-season games of `year`, each one scored once.
Breaches regular_season_not_played(db::Connection& connection, std::int64_t year, std::int64_t games);
// One national champion of `year`, every bracket decided by a team of its own.
Breaches postseason_not_decided(db::Connection& connection, std::int64_t year);

// PRAGMA integrity_check answers "ok" and PRAGMA foreign_key_check answers nothing.
Breaches database_damaged(db::Connection& connection);

}  // namespace bt::test
