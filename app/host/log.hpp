#pragma once
// The application log: "logs/app.log" in the data folder, rotated to "app.old.log" past 1,000,000 bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace bt {

// Appends "[stamp] message\n". Never fails its caller; drops the entry while no data folder is fixed.
void append_app_log(std::string_view message);

// "YYYY-MM-DD HH:MM:SS UTC" for seconds since 1970 (negative counts as 0).
std::string log_stamp(std::int64_t unix_seconds);

// The UTC calendar date and time of day of seconds since 1970 (negative counts as 0). Pure
// arithmetic: safe to call from a signal handler.
struct CivilTime {
    int year;
    unsigned month, day, hour, minute, second;
};
CivilTime civil_time(std::int64_t unix_seconds) noexcept;

// The system clock in whole seconds since 1970; 0 when the clock is before it.
std::int64_t unix_now() noexcept;

inline constexpr std::uintmax_t kLogRotateBytes = 1'000'000;

}  // namespace bt
