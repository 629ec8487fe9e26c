#pragma once
// The box score of one finished game, as the save stored it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"

namespace bt {

struct BoxBatter {
    std::int64_t player_id = 0;
    std::string name;
    std::string position;
    std::uint32_t ab = 0, r = 0, h = 0, rbi = 0, bb = 0, so = 0, doubles = 0, triples = 0, hr = 0, sb = 0;
    std::optional<std::string> entered;
};

struct BoxPitcher {
    std::int64_t player_id = 0;
    std::string name;
    std::uint32_t outs = 0, h = 0, r = 0, er = 0, bb = 0, so = 0, hr = 0, pitches = 0;
    std::optional<std::string> decision;
};

struct BoxTeam {
    std::int64_t program_id = 0;
    std::string school;
    std::string nickname;
    std::uint32_t runs = 0, hits = 0, errors = 0;
    std::vector<std::uint32_t> innings;
    std::vector<BoxBatter> batting;
    std::vector<BoxPitcher> pitching;
};

struct BoxScore {
    std::int64_t id = 0;
    std::int64_t year = 0;
    std::int32_t day = 0;
    std::string stage;
    std::array<BoxTeam, 2> teams;  // away, home
};

// "that game hasn't been played" for a scheduled game, "no such game" for an id that is no game.
BoxScore load_box_score(db::Connection& connection, std::int64_t game_id);

json::OrderedJson write_box_score(const BoxScore& box);

}  // namespace bt
