/*
 * Copies a saved booster into display form, then replaces the wish key with its text if it parses;
 * changes since the last season are filled in only when there was one.
 */
#include "engine/finance/booster_view.hpp"

#include "engine/core/saturating.hpp"
#include "engine/finance/booster_wish.hpp"

namespace bt {

BoosterView booster_view(const BoosterRow& row, const Naming& naming, std::optional<std::int64_t> last_season) {
    BoosterView view;
    view.id = row.id;
    view.name = row.name;
    view.background = row.background;
    view.capacity = row.capacity;
    view.enthusiasm = row.enthusiasm;
    view.wish = row.wish;
    view.last_gift = row.last_gift;
    view.prior_gift = row.prior_gift;
    if (const auto wish = parse_booster_wish(row.wish)) view.wish = booster_wish_text(*wish, naming);
    if (!last_season) return view;
    // Subtracted in the wide type, as two 32-bit values can differ by more than 32 bits hold.
    if (row.prior_enthusiasm) view.enthusiasm_change = saturate_i32(WideInt{row.enthusiasm} - *row.prior_enthusiasm);
    if (row.met_wish && row.met_year == last_season) {
        if (const auto met = parse_booster_wish(*row.met_wish)) view.met = booster_wish_text(*met, naming);
    }
    view.is_new = row.joined_year > *last_season;
    return view;
}

}  // namespace bt
