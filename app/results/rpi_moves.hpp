#pragma once
// How the RPI ranks moved over one regular-season week.

#include <cstdint>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"

namespace bt {

struct RpiMove {
    std::int64_t program_id = 0;
    std::string school;
    std::uint32_t w = 0;
    std::uint32_t l = 0;
    std::uint32_t rank = 0;   // through the week
    std::uint32_t prior = 0;  // through the week before
};

// Every program ranked both through the week and through the week before, by rank; none for a week
// outside 2 to 14.
std::vector<RpiMove> load_rpi_moves(db::Connection& connection, std::int64_t year, std::int32_t week);

json::OrderedJson write_rpi_moves(const std::vector<RpiMove>& moves);

}  // namespace bt
