#pragma once
// Every finished career's tally on each mountain it stands on (`rushmore_tallies`): his seasons' WAR,
// award points and finish points there, his first and last seasons, his last program and his seasons,
// as the Mount Rushmore ranking sums them. Filed as each year closes for the careers over by then (a
// player departed, or four years past his high-school class), so that a mountain is ranked from its
// best careers instead of every season of the save. A career whose value depends on the player's
// listed position, and one that ended after the last filing, is tallied afresh when it is read. Beside
// them, each mountain's largest WAR, award points and finish points among its tallies (`rushmore_maxima`),
// which its scores are scaled by.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/game/stored_values.hpp"
#include "engine/awards/rushmore_careers.hpp"
#include "engine/awards/rushmore_carving.hpp"
#include "engine/awards/rushmore_selection.hpp"
#include "engine/core/scope.hpp"

namespace bt {

// What a filing changed on a mountain: the tallies it wrote there, and whether it took one away or
// lowered one (the mountain's largest values were then counted again).
struct FiledMountain {
    std::vector<RushmoreCandidate> written;
    bool lowered = false;
};

// The mountains a filing wrote or took tallies of; every mountain when it filed every tally again.
struct FiledMountains {
    bool every = false;
    std::map<Scope, FiledMountain> changed;
};

// Files the tallies of the year just closed (after its awards and its kept records); every tally again
// when the tallies did not stand for the year before.
FiledMountains keep_rushmore_tallies(db::Connection& connection, std::int64_t year);

// Files every tally again from the archive.
void rebuild_rushmore_tallies(db::Connection& connection);

// Files every tally again when the kept records stand for the archive and the tallies do not (opening a
// save), in a transaction of its own.
void repair_rushmore_tallies(db::Connection& connection);

// What the mountains are ranked from for the latest closed year: the tallies, and the careers not
// tallied (players who left after the tallies were filed, and those whose value depends on their listed
// position), read once.
struct TallyReader {
    std::int64_t year = 0;
    RushmoreCareers untallied;
};

// None while the tallies do not stand for the archive as it is.
std::optional<TallyReader> open_tallies(db::Connection& connection);

// A mountain's candidates in ranking order with their scores: as many of the first as `enough` asks for
// (given the places sure so far, it answers whether they are enough; every candidate without it), with the
// players of `also` who are candidates in their places among them. With `enough`, the places that matter
// past the sure ones are the qualified candidates': once no tally left to read can be qualified, the list
// holds the sure places and every qualified candidate.
struct MountainCandidates {
    std::vector<RushmoreCandidate> ranked;
    MountainMaxima maxima;
};
using EnoughPlaces = std::function<bool(std::span<const RushmoreCandidate> sure)>;

// The usual `enough`: the sure places hold `count` qualified candidates besides those `passed_over`.
EnoughPlaces enough_qualified(std::size_t count, std::function<bool(std::int64_t player_id)> passed_over);
MountainCandidates rank_kept_mountain(db::Connection& connection, const TallyReader& tallies, Scope mountain,
                                      const EnoughPlaces& enough, std::span<const std::int64_t> also = {});

// Whether carving the mountain again would keep its faces, as the last carving left them, after a filing
// that changed these of its tallies: it holds four faces none of whom a coach picked, the filing only
// added or raised tallies, none of them at a largest value of the mountain, and none of them both
// qualified and ranked before its weakest face. Its other tallies keep their scores, so no one else
// can pass a face either. A mountain that ranks careers without a tally is carved regardless.
bool keeps_its_faces(db::Connection& connection, Scope mountain, const FiledMountain& filed,
                     std::span<const StoredFace> faces);

// Every mountain that may have candidates or faces, in Scope order: the nation, every conference,
// every program (and any other mountain with faces).
std::vector<Scope> every_mountain(db::Connection& connection);

// The player of a players row whose columns are id, position, status, hs_class, added to the listed
// positions and to the careers' players; a player neither rostered nor departed has no career.
template <typename Source>
void add_rushmore_player(const db::ReadsColumns<Source>& row, std::map<std::int64_t, Position>& positions,
                         RushmorePlayers& players) {
    const auto [id, position, status, hs_class] =
        row.template as<std::int64_t, std::string, std::string, std::int64_t>();
    if (status != "rostered" && status != "departed") return;
    positions[id] = parse_stored_position(position);
    RushmorePlayer player;
    player.departed = status == "departed";
    player.hs_class = hs_class;
    players[id] = player;
}

// The award of an awards row whose columns are player_id, year, program_id, kind, conference_id IS NULL,
// team, added to its season's list (see add_rushmore_award).
template <typename Source>
void add_rushmore_award_row(RushmoreAwardTable& awards, const db::ReadsColumns<Source>& row) {
    const auto [player_id, year, program_id, kind, national, team] =
        row.template as<std::int64_t, std::int64_t, std::int64_t, std::string, bool, std::uint8_t>();
    add_rushmore_award(awards, player_id, year, program_id, kind, national, team);
}

// The careers of these players (their closed seasons with their awards and finishes), as
// load_rushmore_careers has them.
RushmoreCareers load_careers_of(db::Connection& connection, std::span<const std::int64_t> players);

}  // namespace bt
