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

inline constexpr std::uintmax_t kLogRotateBytes = 1'000'000;

}  // namespace bt
