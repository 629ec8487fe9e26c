#pragma once
// Every postseason bracket of a year with its display name, seeds and games.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"
#include "engine/universe/universe.hpp"

namespace bt {

struct BracketTeamView {
    std::uint32_t seed = 0;
    std::int64_t program_id = 0;
    std::string school;
    std::uint32_t w = 0;
    std::uint32_t l = 0;
};

struct BracketGameView {
    std::int64_t id = 0;
    std::uint32_t slot = 0;
    std::int32_t day = 0;
    std::int64_t home_id = 0;
    std::int64_t away_id = 0;
    std::optional<std::int32_t> home_runs;
    std::optional<std::int32_t> away_runs;
};

struct BracketView {
    std::int64_t id = 0;
    std::string stage;
    std::int64_t number = 0;
    std::string name;
    std::string format;
    std::optional<std::int64_t> champion_id;
    std::vector<BracketTeamView> teams;  // by seed
    std::vector<BracketGameView> games;  // by slot
};

// The year's brackets in id order.
std::vector<BracketView> load_bracket_views(db::Connection& connection, std::int64_t year, const Naming& naming);

json::OrderedJson write_bracket_views(const std::vector<BracketView>& brackets);

}  // namespace bt
