#pragma once
// The league of the open save as its page shows it: the universe it was made from, its rules,
// whether it may change now, and every conference with its member programs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"
#include "engine/league/rules.hpp"

namespace bt {

struct LeagueMember {
    std::int64_t program_id = 0;
    std::string school;
    std::string nickname;
    std::int64_t prestige = 0;
    std::string primary;
    std::string secondary;
};

struct LeagueConference {
    std::int64_t id = 0;
    std::string abbrev;
    std::string name;
    std::vector<LeagueMember> members;  // by prestige, highest first, then school
};

struct League {
    std::optional<std::string> universe;
    Rules rules;
    bool editable = false;
    std::vector<LeagueConference> conferences;  // by name; conferences without members last
};

League load_league(db::Connection& connection);

json::OrderedJson write_league(const League& league);

}  // namespace bt
