#pragma once
// The user's pick for today's game: his batting order and his starting pitcher, each left to the staff
// when null or absent.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/json/read.hpp"
#include "engine/lineup/card.hpp"

namespace bt {

struct Pick {
    std::optional<std::int64_t> starter;
    std::optional<std::vector<Slot>> order;

    friend bool operator==(const Pick&, const Pick&) = default;
};

}  // namespace bt

namespace bt::json {

// {"starter", "order"}, both optional; the pick itself must be an object ("struct Pregame").
template <>
struct Reader<Pick> {
    static Pick read(const Json& value);
};

}  // namespace bt::json
