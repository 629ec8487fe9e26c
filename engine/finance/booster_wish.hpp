#pragma once
// A booster's wish: what he wants the program to build or achieve, with its stored key, its display
// text and the draw of a new one.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/finance/facility_kind.hpp"
#include "engine/rng/rng.hpp"
#include "engine/universe/universe.hpp"

namespace bt {

struct BoosterWish {
    enum class Kind : std::uint8_t { Project, ConferenceTitle, Postseason, Cws, Wins };

    Kind kind = Kind::Postseason;
    FacilityKind facility = FacilityKind::Stadium;  // a project's facility
    std::uint32_t wins = 0;                         // the wins wished for

    static BoosterWish project(FacilityKind kind) { return {Kind::Project, kind, 0}; }
    static BoosterWish conference_title() { return {Kind::ConferenceTitle, FacilityKind::Stadium, 0}; }
    static BoosterWish postseason() { return {Kind::Postseason, FacilityKind::Stadium, 0}; }
    static BoosterWish cws() { return {Kind::Cws, FacilityKind::Stadium, 0}; }
    static BoosterWish win_count(std::uint32_t n) { return {Kind::Wins, FacilityKind::Stadium, n}; }

    bool operator==(const BoosterWish&) const = default;
};

// A program's facility and its level, in the order the caller lists them.
using FacilityLevel = std::pair<FacilityKind, std::uint8_t>;

// "project:{kind}", "conference_title", "postseason", "cws" or "wins:{n}".
std::string booster_wish_key(const BoosterWish& wish);

// The wish of a stored key, or none for any other text.
std::optional<BoosterWish> parse_booster_wish(std::string_view text);

// "Build: {facility label}", "Win the conference", "Make the {playoff}", "Reach {series_trip}" or
// "Win {n} games".
std::string booster_wish_text(const BoosterWish& wish, const Naming& naming);

// One uniform draw u: below 0.4 a project on a facility below level 5 (a second draw picks it, weighted
// 5 - level); otherwise below 0.55 the conference title, below 0.75 the CWS from prestige 55 or the
// postseason under it, else min(prestige / 4 + 28, 45) wins.
BoosterWish draw_booster_wish(std::int64_t prestige, std::span<const FacilityLevel> facilities, Rng& rng);

}  // namespace bt
