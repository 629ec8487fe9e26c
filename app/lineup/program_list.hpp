#pragma once
// Every program of the save with its conference, colours and the mean rating of its roster.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"

namespace bt {

struct ProgramListEntry {
    std::int64_t id = 0;
    std::string school;
    std::string nickname;
    std::string conference;  // the conference's abbreviation
    std::string city;
    std::string state;
    std::int64_t prestige = 0;
    std::string primary_color;
    std::string secondary_color;
    std::int32_t team_ovr = 0;  // mean overall rating of the rostered players, 0 without any
};

// Ordered by school (byte order). A rostered player whose position is no code damages the save.
std::vector<ProgramListEntry> load_program_list(db::Connection& connection);

// One program's entry, reading only its players' ratings; none for an id that is no program. The same
// refusal as the list for a rostered player whose position is no code.
std::optional<ProgramListEntry> load_program_entry(db::Connection& connection, std::int64_t program_id);

// {id, school, nickname, conference, city, state, prestige, team_ovr, colors: {primary, secondary}}.
json::OrderedJson write_program_header(const ProgramListEntry& entry);

}  // namespace bt
