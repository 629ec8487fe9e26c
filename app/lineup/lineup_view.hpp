#pragma once
// Everything the lineup screen shows for one program: the card in force and the staff's card, every
// rostered hitter and pitcher with ratings, values by position, season lines, condition and readiness,
// the starters the depth chart rests in the next game, and the weekly starts behind each rest line.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/lineup/card.hpp"
#include "engine/lineup/roster.hpp"
#include "engine/sim/calibration.hpp"
#include "engine/sim/readiness.hpp"

namespace bt {

struct HitterEntry {
    std::int64_t player_id = 0;
    std::string name;
    Position listed = Position::C;
    Hand bats = Hand::Right;
    std::array<std::int32_t, 9> ovr_at{};    // value at C, 1B, 2B, SS, 3B, LF, CF, RF, DH
    std::array<std::int32_t, 4> batting{};   // contact, power, eye, speed
    std::array<std::int32_t, 4> fielding{};  // c_glove, if_glove, of_glove, arm
    std::optional<json::OrderedJson> stats;  // his season batting line
    std::vector<json::OrderedJson> fielding_stats;
    std::uint8_t condition = 100;
};

struct PitcherEntry {
    std::int64_t player_id = 0;
    std::string name;
    Position listed = Position::SP;
    std::int32_t sp = 0;
    std::int32_t rp = 0;
    std::int32_t stamina = 0;
    std::array<std::int32_t, 5> pitching{};  // stamina, fastball, offspeed, control, iq
    std::optional<json::OrderedJson> stats;  // his season pitching line
    sim::Readiness readiness;
    std::uint32_t start_limit = 0;
    std::uint32_t relief_limit = 0;
};

// A starter the depth chart sits in the next game, and who plays his slot instead.
struct Sit {
    std::int64_t player_id = 0;
    std::int64_t replaced_by = 0;
    Position position = Position::C;

    friend bool operator==(const Sit&, const Sit&) = default;
};

// Starts a week (of four games) by lineup position, C to DH, for each rest line 0 to 100.
using WeeklyStarts = std::array<std::array<double, sim::kRestLines>, sim::kLineupSize>;

struct LineupView {
    Card card;                           // the card in force
    Card auto_card;                      // the staff's card
    std::vector<HitterEntry> hitters;    // roster order
    std::vector<PitcherEntry> pitchers;  // roster order
    std::vector<Sit> sits;
    WeeklyStarts weekly_starts{};
    std::optional<std::int32_t> next_game_day;
    std::int32_t readiness_day = 0;
    bool custom = false;  // the saved card is valid and in force
};

// Whether the players' entries carry their season lines, or only what the ratings and the schedule tell.
enum class ViewLines : std::uint8_t { WithSeason, RatingsOnly };

// The view of `program_id` for the current year. A program without rostered players: "no roster"; one
// with fewer than nine hitters: the staff's refusal.
LineupView build_lineup_view(db::Connection& connection, std::int64_t program_id,
                             ViewLines lines = ViewLines::WithSeason);

// The staff's card for the roster: its lineup, its four best starters, closer and setup man from the
// rest by relief value, and its depth chart.
Card build_staff_card(const ProgramRoster& roster);

json::OrderedJson write_lineup_view(const LineupView& view);

}  // namespace bt
