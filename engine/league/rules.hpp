#pragma once
// The league rules of a save: the national field, bids, conference tournaments, hosting, the
// conference calendar, midweek games and whether head coaches can be fired.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enums.hpp"

namespace bt {

enum class ConferenceTournaments : std::uint8_t { Standard, FourTeam, None };

template <>
struct EnumTexts<ConferenceTournaments> {
    static constexpr std::array<std::string_view, 3> kTexts{"standard", "four_team", "none"};
};

// Fields in the order of the keys of their JSON form; the initialisers are the defaults.
struct Rules {
    std::uint64_t field = 64;
    bool automatic_bids = true;
    ConferenceTournaments conference_tournaments = ConferenceTournaments::Standard;
    bool hosting_standards = true;
    std::int32_t conference_weekends = 10;
    bool midweek_games = true;
    bool coach_firing = true;

    bool operator==(const Rules&) const = default;
};

inline constexpr std::int32_t kMinConferenceWeekends = 6;
inline constexpr std::int32_t kMaxConferenceWeekends = 14;

// Why rules cannot be used in a league of `programs` programs: the text of the first failing
// check (the field size, the field against the league, the conference weekends), or none.
std::optional<std::string> rules_refusal(const Rules& rules, std::int64_t programs);

}  // namespace bt
