/*
 * Turns a manager action into tagged JSON and back. Writing visits the variant, puts the kind
 * first and adds that kind's fields; reading checks the tag, finds its position in the table of
 * kinds and builds the action that position selects. The table's order ties the two directions
 * together, since both work with positions in it.
 */
#include "engine/sim/action_json.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/enum_json.hpp"

namespace bt::sim {
namespace {

// Writer passes these positions as numbers and the reader switches on them, so moving a text means
// changing both, or one kind is written or read as another.
constexpr std::array<std::string_view, 7> kKinds{"pitcher", "pinch_hit", "pinch_run", "defense",
                                                 "switch",  "call",      "staff"};

json::OrderedJson tagged(std::size_t kind) {
    json::OrderedJson out = json::OrderedJson::object();
    out["kind"] = kKinds[kind];
    return out;
}

// One overload per alternative of Action: std::visit does not compile if an alternative has none
// that accepts it.
struct Writer {
    json::OrderedJson operator()(const action::BringIn& a) const {
        auto out = tagged(0);
        out["id"] = a.id;
        return out;
    }
    json::OrderedJson operator()(const action::PinchHit& a) const {
        auto out = tagged(1);
        out["id"] = a.id;
        return out;
    }
    json::OrderedJson operator()(const action::PinchRun& a) const {
        auto out = tagged(2);
        out["base"] = a.base;
        out["id"] = a.id;
        return out;
    }
    json::OrderedJson operator()(const action::Defense& a) const {
        auto out = tagged(3);
        out["id"] = a.id;
        out["out"] = a.out;
        return out;
    }
    json::OrderedJson operator()(const action::Switch& a) const {
        auto out = tagged(4);
        out["a"] = a.a;
        out["b"] = a.b;
        return out;
    }
    json::OrderedJson operator()(const action::MakeCall& a) const {
        auto out = tagged(5);
        out["call"] = to_text(a.call);
        return out;
    }
    json::OrderedJson operator()(const action::Staff&) const { return tagged(6); }
};

}  // namespace

json::OrderedJson write_action(const Action& action) { return std::visit(Writer{}, action); }

std::span<const std::string_view> action_kinds() { return kKinds; }

}  // namespace bt::sim

namespace bt::json {

sim::Action Reader<sim::Action>::read(const Json& value) {
    using namespace sim::action;
    if (!value.is_object()) invalid_type(value, "internally tagged enum Action");
    const auto tag = value.find("kind");
    if (tag == value.end()) missing_field("kind");
    // Checked before get_ref, which needs a JSON string. The reference it returns points into
    // `value`, so erasing the tag from the copy below leaves it intact.
    if (!tag->is_string()) invalid_type(*tag, "a string");
    const std::string& kind = tag->get_ref<const std::string&>();
    const auto& kinds = sim::action_kinds();
    const auto at = std::find(kinds.begin(), kinds.end(), kind);
    if (at == kinds.end()) unknown_variant(kind, kinds);
    // A variant's fields, read beside its tag.
    Json fields = value;
    fields.erase("kind");
    // With {"kind":"switch","a":7,"b":9} the tag is found at position 4, and the result is
    // Switch{7, 9}.
    switch (at - kinds.begin()) {
    case 0: {
        const StructReader r(fields, "pitcher", {"id"});
        return BringIn{r.field<std::int64_t>("id")};
    }
    case 1: {
        const StructReader r(fields, "pinch_hit", {"id"});
        return PinchHit{r.field<std::int64_t>("id")};
    }
    case 2: {
        const StructReader r(fields, "pinch_run", {"base", "id"});
        return PinchRun{r.field<std::uint64_t>("base"), r.field<std::int64_t>("id")};
    }
    case 3: {
        const StructReader r(fields, "defense", {"id", "out"});
        // Both members are 64-bit ids, so exchanging them would still compile and send the wrong
        // player in; the order is that of the struct.
        return Defense{r.field<std::int64_t>("id"), r.field<std::int64_t>("out")};
    }
    case 4: {
        const StructReader r(fields, "switch", {"a", "b"});
        return Switch{r.field<std::int64_t>("a"), r.field<std::int64_t>("b")};
    }
    case 5: {
        const StructReader r(fields, "call", {"call"});
        return MakeCall{r.field<sim::Call>("call")};
    }
    // Position 6, "staff", is the one left over. A kind added to the table without its own case
    // would also land here.
    default: {
        const StructReader r(fields, "staff", {});
        return Staff{};
    }
    }
}

}  // namespace bt::json
