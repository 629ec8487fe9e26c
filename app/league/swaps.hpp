#pragma once
// Non-conference swaps in the preseason: the user's regular season grouped into slots (a midweek
// game or a weekend series), the programs that could take a slot's opponent's place, and the swap
// itself, in which the user's opponent and the chosen program trade places on every day of the slot.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"
#include "engine/json/read.hpp"

namespace bt {

// A program as the swap view shows it.
struct SwapCandidate {
    std::int64_t program_id = 0;
    std::string school;
    std::string conference;            // its conference's abbreviation
    std::optional<std::int64_t> rank;  // the preseason ranking of the year, when it has one
    std::optional<double> power;       // in points, with the rank
    double miles = 0.0;                // from the user's campus
};

// Every program of the save, by id.
using SwapCandidates = std::map<std::int64_t, SwapCandidate>;

SwapCandidates load_swap_candidates(db::Connection& connection, std::int64_t year, std::int64_t user_program);

// One slot of the user's regular season: a midweek game, or the games of a weekend series against one
// opponent.
struct SlateEntry {
    std::int64_t game_id = 0;  // the slot's first game
    std::int32_t week = 0;     // counted from 1
    bool midweek = false;
    bool home = false;
    bool conference = false;
    std::uint32_t games = 0;
    SwapCandidate opponent;
};

// Every regular-season game of the user in the game row's year, conference and played games included.
std::vector<SlateEntry> build_swap_slate(db::Connection& connection, const GameRow& game);

// The slot of one of the user's open non-conference games.
struct SwapSlot {
    std::int64_t program = 0;        // the user's
    std::vector<std::int32_t> days;  // the game's Tuesday, or the Friday to Sunday of its week
    std::int64_t opponent = 0;
    bool home = false;
};

// Refuses outside the preseason, before the user has a program, for a game that is not one of the
// user's open regular-season games of the year, and for a conference game, in that order.
SwapSlot load_swap_slot(db::Connection& connection, const GameRow& game, std::int64_t game_id);

// The one program `program` plays in an open non-conference game on every one of the days (its
// first regular-season game of each day, by id), or none.
std::optional<std::int64_t> series_opponent(db::Connection& connection, std::int64_t year,
                                            const std::vector<std::int32_t>& days, std::int64_t program);

// A program that could take the slot, with the program it plays there.
struct SwapOption {
    SwapCandidate program;
    std::int64_t opponent_id = 0;
    std::string opponent;
};

struct SwapChoices {
    std::int32_t week = 0;
    bool midweek = false;
    bool home = false;
    SwapCandidate current;
    std::vector<SwapOption> options;  // nearest first, then by program id
};

SwapChoices load_swap_choices(db::Connection& connection, std::int64_t game_id);

// Trades the slot's opponent and `program_id` on every day of the slot, in one transaction, and
// answers the slate read afterwards.
std::vector<SlateEntry> swap_opponent(db::Connection& connection, std::int64_t game_id, std::int64_t program_id);

json::OrderedJson write_swap_slate(const std::vector<SlateEntry>& slate);
json::OrderedJson write_swap_choices(const SwapChoices& choices);

}  // namespace bt
