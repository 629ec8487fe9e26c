#pragma once
// A program's boosters as the Budget screen lists them.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/finance/booster_view.hpp"
#include "engine/json/read.hpp"
#include "engine/universe/universe.hpp"

namespace bt {

// Which boosters a list reads: a fixed condition with the parameters ?1.. it names.
struct BoosterFilter {
    std::string_view condition;
};

// A program's current boosters (?1 the program).
inline constexpr BoosterFilter kBoostersOfProgram{"program_id = ?1"};
// The boosters who left a program in a year (?1 the program, ?2 the year).
inline constexpr BoosterFilter kBoostersWhoLeft{"left_program = ?1 AND left_year = ?2"};

// The boosters the filter selects with `arguments` bound to ?1.. in order, largest capacity first (then
// the lower id). `last_season` is the year of the last season played, none before the first.
std::vector<BoosterView> load_boosters_where(db::Connection& connection, const Naming& naming,
                                             std::optional<std::int64_t> last_season, BoosterFilter filter,
                                             std::span<const db::Value> arguments);

json::OrderedJson write_booster_views(const std::vector<BoosterView>& boosters);

}  // namespace bt
