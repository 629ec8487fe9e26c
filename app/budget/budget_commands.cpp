// Budget, facilities and staff commands.

#include <algorithm>
#include <cstdint>

#include "app/budget/coach_effects.hpp"
#include "app/command/dispatcher.hpp"

namespace bt {
namespace {

// The lowest rating above `rating`, at most 99, at which rating / step rises; none past 99.
OrderedJson next_step(std::int32_t rating, std::int32_t step) {
    const std::int32_t next = (rating / step + 1) * step;
    return next <= 99 ? OrderedJson(next) : OrderedJson(nullptr);
}

}  // namespace

OrderedJson coach_effects(std::int32_t recruiting, std::int32_t scouting, std::int32_t development) {
    recruiting = std::clamp(recruiting, 0, 100);
    scouting = std::clamp(scouting, 0, 100);
    development = std::max(development, 0);
    OrderedJson out;
    out["pitches"] = recruiting / 25 + 2;
    out["budget"] = recruiting / 5 + 20;
    out["scouts"] = scouting / 34 + 1;
    out["picks"] = development / 25 + 1;
    out["next"] = OrderedJson::array({next_step(recruiting, 25), next_step(scouting, 34), next_step(development, 25)});
    return out;
}

void register_budget_commands(CommandTable& table) {
    table.on_context<std::int32_t, std::int32_t, std::int32_t>(
        "coach_effects",
        [](Context&, std::int32_t r, std::int32_t s, std::int32_t d) { return coach_effects(r, s, d); });
}

}  // namespace bt
