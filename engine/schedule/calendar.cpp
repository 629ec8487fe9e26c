/*
 * Finds the short day name in a Monday-first table, using weekday_of to keep the index within 0 to
 * 6.
 */
#include "engine/schedule/calendar.hpp"

#include <array>

namespace bt {

std::string_view weekday_name(std::int32_t day) {
    static constexpr std::array<std::string_view, kDaysPerWeek> kNames{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    return kNames[static_cast<std::size_t>(weekday_of(day))];
}

}  // namespace bt
