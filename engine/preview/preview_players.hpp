#pragma once
// The player lists of the season preview: last season's line and WAR of each player, the share of
// that WAR that returns, who left and who arrived, the lineup card and pitching staff as they stand,
// and the offseason's biggest risers. Built from the records the application reads: the roster, last
// season's stat lines, the departed players, the newcomers, the lineup view and the development rows.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"
#include "engine/stats/stat_lines.hpp"

namespace bt {

// ".312 · 14 HR · 52 RBI": the average of hits over at-bats (.000 without at-bats), home runs, RBI.
std::string batting_line_text(const BattingLine& line);
// "3.41 ERA · 84.1 IP · 97 SO", or "... · 12 SV" with five saves or more; 0.00 ERA without outs.
std::string pitching_line_text(const PitchingLine& line);

struct BattingSeason {
    std::int64_t player_id = 0;
    BattingLine line;
    double war = 0.0;
};
struct PitchingSeason {
    std::int64_t player_id = 0;
    PitchingLine line;
    double war = 0.0;
};

struct SeasonLine {
    std::string line;
    double war = 0.0;

    bool operator==(const SeasonLine&) const = default;
};

// Player id -> last season's line and WAR: the batting rows, then the pitching rows over them, so a
// player who did both keeps his pitching line and WAR.
using SeasonLines = std::map<std::int64_t, SeasonLine>;
SeasonLines last_season_lines(std::span<const BattingSeason> batting, std::span<const PitchingSeason> pitching);

// A rostered player of the program now.
struct PreviewRosterPlayer {
    std::int64_t id = 0;
    std::string name;  // first name, one space, last name
    Position position = Position::C;
    std::string class_label;  // "IN", "FR", "SO", "JR", "SR" or "--"
};

// The share of last season's WAR held by players on the roster now, clamped to 0..1; none when last
// season's WAR was 0.5 or less.
std::optional<double> war_returning(const SeasonLines& lines, std::span<const PreviewRosterPlayer> roster);

// The players with a line last season who are not on the roster now, ascending.
std::vector<std::int64_t> departed_player_ids(const SeasonLines& lines, std::span<const PreviewRosterPlayer> roster);

// The number of roster players whose class is neither "IN" nor "FR".
std::uint32_t returning_count(std::span<const PreviewRosterPlayer> roster);

struct PreviewPlayerRow {
    std::int64_t id = 0;
    std::string name;
    Position position = Position::C;
    std::string class_label;
    std::int32_t ovr = 0;
    std::string line;
    std::optional<double> war;

    bool operator==(const PreviewPlayerRow&) const = default;
};

// A departed player as the players table holds him now.
struct DepartedPlayer {
    std::int64_t id = 0;
    std::string name;
    Position position = Position::C;  // listed
    std::int64_t hs_class = 0;
    std::int32_t ovr = 0;  // at his listed position, from his ratings now
};

// The departed players with the class they had last season (the preview's year less one), their line
// and WAR, most WAR first, equal WAR by id. A departed player without a line is a fatal error.
std::vector<PreviewPlayerRow> departure_rows(std::span<const DepartedPlayer> departed, const SeasonLines& lines,
                                             std::int64_t year);

struct NewcomerRow {
    std::int64_t id = 0;
    std::string name;
    Position position = Position::C;
    std::int32_t ovr = 0;
    std::optional<std::int64_t> stars;
    std::string potential;  // as stored

    bool operator==(const NewcomerRow&) const = default;
};

// Highest OVR first, equal OVR by id.
std::vector<NewcomerRow> sort_newcomers(std::vector<NewcomerRow> newcomers);

// What the preview reads of the program's lineup view.
struct PreviewLineupSource {
    struct Spot {
        std::int64_t player_id = 0;
        Position position = Position::C;
    };
    struct Hitter {
        std::int64_t player_id = 0;
        std::array<std::int32_t, 9> ovr_at{};  // C to DH
    };
    struct Pitcher {
        std::int64_t player_id = 0;
        std::int32_t sp = 0;
        std::int32_t rp = 0;
    };
    std::vector<Spot> order;  // the batting order
    std::vector<Hitter> hitters;
    std::vector<Pitcher> pitchers;
    std::vector<std::int64_t> rotation;  // the card's, in order
    std::optional<std::int64_t> setup;
    std::optional<std::int64_t> closer;
};

struct SlotEntry {
    std::string slot;
    PreviewPlayerRow player;

    bool operator==(const SlotEntry&) const = default;
};

// One entry per batting-order spot, slots "1" to "9": the player at his lineup position with his OVR
// there (0 when he is not among the view's hitters).
std::vector<SlotEntry> preview_lineup(const PreviewLineupSource& view, std::span<const PreviewRosterPlayer> roster,
                                      const SeasonLines& lines);
// The first four of the rotation as "Fri", "Sat", "Sun", "Tue" (SP), then "SU" and "CL" (RP) when
// the card has them.
std::vector<SlotEntry> preview_staff(const PreviewLineupSource& view, std::span<const PreviewRosterPlayer> roster,
                                     const SeasonLines& lines);

// A development row of last year: the OVR before and after the offseason's growth.
struct DevelopmentGain {
    std::int64_t player_id = 0;
    std::int32_t ovr_before = 0;
    std::int32_t ovr_after = 0;
};

struct BreakoutRow {
    std::int64_t id = 0;
    std::string name;
    Position position = Position::DH;
    std::int32_t before = 0;
    std::int32_t after = 0;

    bool operator==(const BreakoutRow&) const = default;
};

inline constexpr std::size_t kBreakouts = 3;

// The three largest gains (after above before), equal gains by id, named from the roster (an empty
// name and DH for a player not on it).
std::vector<BreakoutRow> breakout_rows(std::span<const DevelopmentGain> gains,
                                       std::span<const PreviewRosterPlayer> roster);

json::OrderedJson write_preview_player_row(const PreviewPlayerRow& row);
json::OrderedJson write_newcomer_row(const NewcomerRow& row);
json::OrderedJson write_slot_entry(const SlotEntry& entry);
json::OrderedJson write_breakout_row(const BreakoutRow& row);

}  // namespace bt
