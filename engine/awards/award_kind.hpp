#pragma once
// The kinds of player award and the places on award teams, each with its one table of texts (the
// text stored in the award tables and sent to the interface).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"

namespace bt {

// Kinds 0 to 2 are the single awards (one winner per scope, with finalists); the rest are places.
enum class AwardKind : std::uint8_t {
    PlayerOfYear,    // the best non-pitcher, nationally and in each conference
    PitcherOfYear,   // the best pitcher, nationally and in each conference
    FreshmanOfYear,  // the best freshman, nationally and in each conference
    AllAmerican,     // a place on one of three national teams
    AllConference,   // a place on a conference's team
    GoldGlove,       // the best fielder at one position, nationally and in each conference
    SilverSlugger,   // the best hitter at one position, nationally and in each conference
};

// A place on an award team, or the position of a gold glove or silver slugger. LF, CF and RF occur
// only in gold gloves; teams and silver sluggers fill outfield places with OF.
enum class AwardSlot : std::uint8_t { C, FirstBase, SecondBase, SS, ThirdBase, LF, CF, RF, OF, DH, SP, RP };

template <>
struct EnumTexts<AwardKind> {
    static constexpr std::array<std::string_view, 7> kTexts{"player_of_year", "pitcher_of_year", "freshman_of_year",
                                                            "all_american",   "all_conference",  "gold_glove",
                                                            "silver_slugger"};
};
template <>
struct EnumTexts<AwardSlot> {
    static constexpr std::array<std::string_view, 12> kTexts{"C",  "1B", "2B", "SS", "3B", "LF",
                                                             "CF", "RF", "OF", "DH", "SP", "RP"};
};

inline constexpr std::array<AwardKind, 3> kSingleAwardKinds{AwardKind::PlayerOfYear, AwardKind::PitcherOfYear,
                                                            AwardKind::FreshmanOfYear};

constexpr bool is_single_award(AwardKind kind) { return enum_index(kind) < kSingleAwardKinds.size(); }

// The kind whose text is exactly `text` (case-sensitive, nothing trimmed), or none.
std::optional<AwardKind> parse_award_kind(std::string_view text);

// The same for a stored text that must name a kind: EnumParseError "award kind {}" otherwise, which
// the save's readers report as a damaged save.
AwardKind parse_stored_award_kind(std::string_view text);

// The entry "kind" of the object being written, with the kind's text.
void write_award_kind_field(json::OrderedJson& object, AwardKind kind);

}  // namespace bt
