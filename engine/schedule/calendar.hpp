#pragma once
// The calendar of a season. Days count from 0, the Monday of the first regular-season week; the
// postseason goes on counting after the last regular-season day. Week index day / 7, weekday
// day mod 7 (0 Monday); views count weeks from 1.

#include <cstdint>
#include <string_view>

namespace bt {

inline constexpr std::int32_t kRegularSeasonWeeks = 14;
inline constexpr std::int32_t kDaysPerWeek = 7;

// The days of a week index w on which regular-season games are played: the midweek game on Tuesday,
// the three games of a weekend series on Friday, Saturday and Sunday.
inline constexpr std::int32_t kMidweekWeekday = 1;
inline constexpr std::int32_t kFirstWeekendWeekday = 4;
inline constexpr std::int32_t kWeekendGames = 3;

// Week numbers as views count them: 1 for days 0-6.
constexpr std::int32_t week_number(std::int32_t day) {
    return (day >= 0 ? day / kDaysPerWeek : (day - kDaysPerWeek + 1) / kDaysPerWeek) + 1;
}
// Whether a week number names a regular-season week (1 to 14).
constexpr bool is_regular_week(std::int32_t week) { return week >= 1 && week <= kRegularSeasonWeeks; }

// 0 Monday to 6 Sunday, for any day (day -1 is a Sunday).
constexpr std::int32_t weekday_of(std::int32_t day) { return ((day % kDaysPerWeek) + kDaysPerWeek) % kDaysPerWeek; }

constexpr std::int32_t midweek_day(std::int32_t week) { return kDaysPerWeek * week + kMidweekWeekday; }
constexpr std::int32_t weekend_day(std::int32_t week, std::int32_t game) {
    return kDaysPerWeek * week + kFirstWeekendWeekday + game;
}

// "Mon" to "Sun" for the non-negative remainder of day mod 7 (day -1 is a Sunday).
std::string_view weekday_name(std::int32_t day);

}  // namespace bt
