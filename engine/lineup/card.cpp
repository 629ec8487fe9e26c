/*
 * Converts lineup cards, their batting slots and their depth charts to and from JSON. The card
 * functions build on those for slots and depth entries, so each nested shape is defined once. Only
 * types and required keys are checked here; whether the ids fit a roster is not.
 */
#include "engine/lineup/card.hpp"

#include "engine/core/enum_json.hpp"
#include "engine/json/write.hpp"

namespace bt {

json::OrderedJson write_slot(const Slot& slot) {
    json::OrderedJson out = json::OrderedJson::object();
    out["player_id"] = slot.player_id;
    write_position_field(out, "position", slot.position);
    return out;
}

json::OrderedJson write_card(const Card& card) {
    // Created as an array so that an empty batting order is written as [] and not as null.
    json::OrderedJson order = json::OrderedJson::array();
    for (const Slot& slot : card.order) order.push_back(write_slot(slot));
    json::OrderedJson out = json::OrderedJson::object();
    out["order"] = std::move(order);
    out["rotation"] = card.rotation;
    out["closer"] = json::nullable(card.closer);
    out["setup"] = json::nullable(card.setup);
    out["depth"] = write_depth_list(card.depth);
    return out;
}

json::OrderedJson write_depth(const Depth& depth) {
    json::OrderedJson out = json::OrderedJson::object();
    write_position_field(out, "position", depth.position);
    out["backup"] = depth.backup ? json::OrderedJson(*depth.backup) : json::OrderedJson(nullptr);
    out["rest_below"] = depth.rest_below;
    return out;
}

json::OrderedJson write_depth_list(const std::vector<Depth>& depth) {
    json::OrderedJson out = json::OrderedJson::array();
    for (const Depth& d : depth) out.push_back(write_depth(d));
    return out;
}

}  // namespace bt

namespace bt::json {

Slot Reader<Slot>::read(const Json& value) {
    const StructReader r(value, "Slot", {"player_id", "position"});
    // Braced values are evaluated left to right and must follow the member order of Slot, so a bad
    // player_id is reported before a bad position.
    return {r.field<std::int64_t>("player_id"), r.field<Position>("position")};
}

Depth Reader<Depth>::read(const Json& value) {
    const StructReader r(value, "Depth", {"position", "backup", "rest_below"});
    Depth out;
    out.position = r.field<Position>("position");
    out.backup = r.optional_field<std::int64_t>("backup");
    // Reading as an 8-bit number refuses 256 and above or a negative value, but lets 150 through.
    out.rest_below = r.field<std::uint8_t>("rest_below");
    return out;
}

Card Reader<Card>::read(const Json& value) {
    const StructReader r(value, "Card", {"order", "rotation", "closer", "setup", "depth"});
    Card out;
    out.order = r.field<std::vector<Slot>>("order");
    out.rotation = r.field<std::vector<std::int64_t>>("rotation");
    out.closer = r.optional_field<std::int64_t>("closer");
    out.setup = r.optional_field<std::int64_t>("setup");
    // Only an absent key gives the empty chart. A null here is an error, unlike for closer and
    // setup, where null means none.
    out.depth = r.field_or<std::vector<Depth>>("depth", {});
    return out;
}

}  // namespace bt::json
