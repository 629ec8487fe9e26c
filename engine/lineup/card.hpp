#pragma once
// A program's lineup card: the user's batting order with fielding positions, four-man rotation, closer,
// setup man and depth chart, as player ids. The card is stored in the save and sent by the interface;
// before a game it is checked against the roster and resolved to roster places (validate.hpp).

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"

namespace bt {

// One place in the batting order: the batter and the spot he plays.
struct Slot {
    std::int64_t player_id = 0;
    Position position = Position::C;

    friend bool operator==(const Slot&, const Slot&) = default;
};

// One spot of the depth chart: the bench hitter who takes it when the starter's condition falls below
// `rest_below`. A spot without an entry, or whose entry has no backup, is never rested. A valid chart
// keeps `rest_below` within 0-100; the reader takes 0-255 and the save check refuses the rest.
struct Depth {
    Position position = Position::C;
    std::optional<std::int64_t> backup;
    std::uint8_t rest_below = 0;

    friend bool operator==(const Depth&, const Depth&) = default;
};

struct Card {
    std::vector<Slot> order;             // leadoff first
    std::vector<std::int64_t> rotation;  // in turn order
    std::optional<std::int64_t> closer;
    std::optional<std::int64_t> setup;
    std::vector<Depth> depth;  // possibly empty

    friend bool operator==(const Card&, const Card&) = default;
};

// {"player_id", "position"}
json::OrderedJson write_slot(const Slot& slot);
// {"order", "rotation", "closer", "setup", "depth"}; a missing closer or setup man is null.
json::OrderedJson write_card(const Card& card);

// {"position", "backup" (null when none), "rest_below"}
json::OrderedJson write_depth(const Depth& depth);
json::OrderedJson write_depth_list(const std::vector<Depth>& depth);

}  // namespace bt

namespace bt::json {

// Objects with the keys above, other keys ignored. Slot needs both keys; Depth needs `position` and
// `rest_below` (`backup` absent or null: none); Card needs `order` and `rotation` (`closer`, `setup`
// absent or null: none; `depth` absent: empty).
template <>
struct Reader<Slot> {
    static Slot read(const Json& value);
};
template <>
struct Reader<Depth> {
    static Depth read(const Json& value);
};
template <>
struct Reader<Card> {
    static Card read(const Json& value);
};

}  // namespace bt::json
