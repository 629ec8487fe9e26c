#pragma once
// A head coach's job security after a season (0 to 100) and the band it falls in.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/enums.hpp"

namespace bt {

enum class SecurityStatus : std::uint8_t { Secure, Stable, HotSeat, Danger };

template <>
struct EnumTexts<SecurityStatus> {
    static constexpr std::array<std::string_view, 4> kTexts{"secure", "stable", "hot_seat", "danger"};
};

// The security of a coach with no evaluation at his program yet.
inline constexpr std::int32_t kNeutralSecurity = 50;
// Below this a coach is in danger: he is fired from the close of his kFirstFiringSeason-th season at
// the program on.
inline constexpr std::int32_t kFiringSecurity = 15;
inline constexpr std::int64_t kFirstFiringSeason = 3;

// secure from 60, stable from 35, hot_seat from 15, danger below.
SecurityStatus security_status(std::int32_t security);

// clamp(round(50 + 2.5 x W / 10 + 10 x titles), 0, 100), halves away from zero, where
// W = 4 g0 + 3 g1 + 2 g2 + g3: g0 the season's grade, g1..g3 the coach's earlier grades at the same
// program, newest first (a missing one adds nothing; grades past the third are ignored).
std::int32_t job_security(double grade, std::span<const double> earlier_grades, std::int64_t titles);

}  // namespace bt
