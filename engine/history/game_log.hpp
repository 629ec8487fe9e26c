#pragma once
// A player's game log of one year: one entry per finished game in which he batted or pitched, with
// his batting and pitching lines of that game, in day order.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bt::history {

// A finished game from the player's side.
struct LoggedGame {
    std::int64_t game_id = 0;
    std::int32_t day = 0;
    std::string stage;  // as stored: regular, conference, regional, super, cws, final
    bool home = false;
    std::string opponent;  // the other side's school
    std::int64_t opponent_id = 0;
    std::int32_t runs_for = 0;
    std::int32_t runs_against = 0;

    bool operator==(const LoggedGame&) const = default;
};

struct GameBatting {
    std::string position;  // as stored; empty when he held no fielding position
    std::int32_t ab = 0;
    std::int32_t r = 0;
    std::int32_t h = 0;
    std::int32_t doubles = 0;
    std::int32_t triples = 0;
    std::int32_t hr = 0;
    std::int32_t rbi = 0;
    std::int32_t bb = 0;
    std::int32_t so = 0;
    std::int32_t sb = 0;

    bool operator==(const GameBatting&) const = default;
};

struct GamePitching {
    bool started = false;
    std::int32_t outs = 0;
    std::int32_t h = 0;
    std::int32_t r = 0;
    std::int32_t er = 0;
    std::int32_t bb = 0;
    std::int32_t so = 0;
    std::int32_t hr = 0;
    std::int32_t pitches = 0;
    std::optional<std::string> decision;  // "W", "L" or "S"

    bool operator==(const GamePitching&) const = default;
};

struct BattedGame {
    LoggedGame game;
    GameBatting batting;
};
struct PitchedGame {
    LoggedGame game;
    GamePitching pitching;
};

struct GameLogEntry {
    LoggedGame game;           // its day orders the log and is not shown
    std::int32_t week = 0;     // 1 for days 0 to 6
    std::string_view weekday;  // "Mon" to "Sun"
    std::optional<GameBatting> batting;
    std::optional<GamePitching> pitching;

    bool operator==(const GameLogEntry&) const = default;
};

// The log in ascending day, then game id: a game he batted and pitched in is one entry with both
// lines; a game he only pitched in has no batting line.
std::vector<GameLogEntry> build_game_log(std::vector<BattedGame> batted, std::vector<PitchedGame> pitched);

}  // namespace bt::history
