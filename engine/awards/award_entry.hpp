#pragma once
// An award or finalist as the interface shows it: the player, his school and colours, a one-line
// stat summary and six labelled figures from his season with the program he won it for. The
// application layer reads the rows; everything here is text from values.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/awards/award_kind.hpp"
#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"
#include "engine/stats/stat_lines.hpp"

namespace bt {

// One figure: its value text and its label ("OBP", "WHIP", ...).
struct StatPair {
    std::string value;
    std::string label;

    bool operator==(const StatPair&) const = default;
};

using ExtraStats = std::array<StatPair, 6>;

// The summary of one award entry.
struct AwardStats {
    std::string line;
    ExtraStats extras;

    bool operator==(const AwardStats&) const = default;
};

// Keys in this order in the JSON form.
struct AwardEntry {
    std::int64_t year = 0;
    AwardKind kind = AwardKind::PlayerOfYear;
    std::optional<std::int64_t> conference_id;  // none for a national award
    std::optional<std::string> conference;      // the conference's abbreviation
    std::uint8_t team = 1;                      // always 1 for a finalist
    std::optional<std::string> slot;            // always none for a finalist
    std::int64_t player_id = 0;
    std::string name;
    Position position = Position::DH;  // the player's listed position
    std::string class_label;           // written under "class"
    std::int64_t program_id = 0;
    std::string school;
    std::string nickname;
    Colors colors;
    std::string line;
    std::string face_key;
    ExtraStats extra_stats;
};

// "FR", "SO", "JR" or "SR" in the first to fourth season after the high-school class; "--" otherwise.
std::string_view award_class_label(std::int64_t year, std::int64_t hs_class);

// "{first} {last}" and "{hometown}, {state}", as every card shows them.
std::string player_display_name(std::string_view first_name, std::string_view last_name);
std::string hometown_text(std::string_view hometown, std::string_view home_state);

// The key the interface draws a player's face from: "{id}|{name}|{hometown text}", the same for one
// player on every card.
std::string face_key(std::int64_t player_id, std::string_view name, std::string_view hometown);

// A hitter's "{avg}, {hr} HR, {rbi} RBI"; a pitcher's "{sv} SV, {era} ERA, {so} SO" when he has more
// saves than wins, else "{w}-{l}, {era} ERA, {so} SO".
std::string format_award_stat_line(bool pitcher, const BattingLine& batting, const PitchingLine& pitching);

// A hitter's OBP, SLG, WAR, G, H, SB; a pitcher's IP, WHIP, K/9, G, GS, BB (no WAR).
ExtraStats build_award_extra_stats(bool pitcher, const BattingLine& batting, const PitchingLine& pitching, double war);

// The lines of the award's year and program whose position code is exactly the slot's text.
std::vector<FieldingLine> select_slot_fielding_lines(std::span<const FieldingLine> lines, std::int64_t year,
                                                     std::int64_t program_id, std::string_view slot);

// A gold glove's "{fld} Fld, {oaa} OAA, {fpct} FPCT" over the selected lines (league-relative runs
// and plays, signed with one decimal; zero shows as "+0.0"), with Inn, G, WAR, PO, A, E.
AwardStats build_fielding_extra_stats(std::span<const FieldingLine> lines, double war);

// What an entry shows: a gold glove with a slot, the player's fielding at that slot for the award's
// year and program; any other award, his season lines as a pitcher's (listed SP or RP) or a hitter's.
AwardStats award_entry_stats(AwardKind kind, const std::optional<std::string>& slot, Position listed,
                             const BattingLine& batting, const PitchingLine& pitching,
                             std::span<const FieldingLine> player_lines, std::int64_t year, std::int64_t program_id,
                             double war);

// The entries as a JSON array of objects, keys in the order of AwardEntry.
json::OrderedJson write_award_entries(std::span<const AwardEntry> entries);

}  // namespace bt
