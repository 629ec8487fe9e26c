#pragma once
// A booster as the Budget screen shows him: his wish in words and what changed at the last season's
// close.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/universe/universe.hpp"

namespace bt {

// A booster as the save holds him.
struct BoosterRow {
    std::int64_t id = 0;
    std::string name;  // first name, one blank, last name
    std::string background;
    std::int64_t capacity = 0;  // dollars: his full yearly gift
    std::int32_t enthusiasm = 0;
    std::string wish;  // the stored key of his wish
    std::int64_t last_gift = 0;
    std::optional<std::int64_t> prior_gift;
    std::optional<std::int32_t> prior_enthusiasm;
    std::optional<std::string> met_wish;  // the key of the wish he last saw met
    std::optional<std::int64_t> met_year;
    std::int64_t joined_year = 0;
};

struct BoosterView {
    std::int64_t id = 0;
    std::string name;
    std::string background;
    std::int64_t capacity = 0;
    std::int32_t enthusiasm = 0;
    std::string wish;  // its display text; the stored text when it is no valid key
    std::int64_t last_gift = 0;
    std::optional<std::int64_t> prior_gift;
    std::optional<std::int32_t> enthusiasm_change;  // since before the last season's reaction
    std::optional<std::string> met;                 // the wish met in the last season played
    bool is_new = false;                            // joined after the last season played

    friend bool operator==(const BoosterView&, const BoosterView&) = default;
};

// `last_season` is the year of the last season played, none before the first. Without it there is no
// change, no met wish and nobody new.
BoosterView booster_view(const BoosterRow& row, const Naming& naming, std::optional<std::int64_t> last_season);

}  // namespace bt
