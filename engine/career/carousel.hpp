#pragma once
// The coaching carousel of a season close: every head coach fired or retired there, and the user's
// own stint once he has left it.

#include <cstdint>
#include <span>
#include <string>

#include "engine/career/departure.hpp"
#include "engine/json/read.hpp"

namespace bt {

struct CarouselEntry {
    std::int64_t program_id = 0;  // the program he left
    std::string school;
    std::int64_t prestige = 0;  // the program's current prestige
    std::string coach;          // first and last name
    std::int64_t seasons = 0;   // his seasons there, the last one included
    Departure departure = Departure::Fired;
    bool yours = false;  // the user's head coach

    friend bool operator==(const CarouselEntry&, const CarouselEntry&) = default;
};

// Highest prestige first, then school in byte order (a prefix first), then lower program id, then
// coach name in byte order. Stable.
void sort_carousel(std::span<CarouselEntry> entries);

// {program_id, school, prestige, coach, seasons, departure, yours}.
json::OrderedJson write_carousel_entry(const CarouselEntry& entry);

}  // namespace bt
