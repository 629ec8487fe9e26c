#pragma once
// The conference standings of a year with RPI ranks, form and tournament berths.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"
#include "engine/results/berths.hpp"
#include "engine/results/standings_order.hpp"

namespace bt {

struct StandingsRow {
    std::int64_t program_id = 0;
    std::string school;
    SeasonRecord record;
    std::optional<std::uint32_t> rpi_rank;   // over every finished game of the year
    std::optional<std::uint32_t> rpi_prior;  // over the regular-season games before the current week
    std::uint32_t runs_for = 0, runs_against = 0, hits = 0, home_runs = 0, stolen_bases = 0, conf_rem = 0;
    LastTen last10;
    std::int32_t streak = 0;
    std::optional<Berth> berth;
};

struct StandingsConference {
    std::int64_t conference_id = 0;
    std::string name;
    std::string abbrev;
    std::uint32_t berths = 0;
    std::vector<StandingsRow> rows;  // in standings order
};

// Every conference with a program in `year`, by name.
std::vector<StandingsConference> load_standings(db::Connection& connection, std::int64_t year);

json::OrderedJson write_standings(const std::vector<StandingsConference>& conferences);

}  // namespace bt
