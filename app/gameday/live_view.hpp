#pragma once
// The Game Day answer: the game and its two teams, every player who can take part, the position of the
// game, and before the start the user's starters, card and matchup odds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"
#include "engine/lineup/card.hpp"
#include "engine/sim/live/assess.hpp"
#include "engine/sim/live/odds.hpp"
#include "engine/sim/readiness.hpp"

namespace bt {

struct ViewTeam {
    std::int64_t program_id = 0;
    std::string school;
    std::string nickname;
    std::uint32_t w = 0;
    std::uint32_t l = 0;

    friend bool operator==(const ViewTeam&, const ViewTeam&) = default;
};

// One player who can take part in the game. Ratings, values by position and limits are whole numbers.
struct ViewPlayer {
    std::string name;  // "" when unknown
    std::string last;
    Position listed = Position::C;
    Hand hand = Hand::Right;                  // bats for a hitter, throws for a pitcher
    std::vector<std::int32_t> ratings;        // eight for a hitter, five for a pitcher
    std::vector<std::int32_t> ovr;            // C .. DH for a hitter; starter, reliever for a pitcher
    std::optional<std::uint8_t> condition;    // hitters
    std::optional<sim::Readiness> readiness;  // pitchers
    std::optional<std::uint32_t> limit;       // pitchers
    json::OrderedJson batting = nullptr;      // his season batting row, null without one
    json::OrderedJson pitching = nullptr;     // his season pitching row, null without one

    friend bool operator==(const ViewPlayer&, const ViewPlayer&) = default;
};

struct LiveView {
    std::int64_t game_id = 0;
    bool started = false;
    std::string stage;
    std::int32_t week = 1;
    std::string weekday;
    std::size_t user_side = 0;
    std::array<ViewTeam, 2> teams;
    std::map<std::int64_t, ViewPlayer> players;
    sim::Assessment state;
    std::vector<std::int64_t> starters;       // before the start only
    std::vector<Slot> card;                   // before the start only
    std::vector<sim::PlayerOdds> start_odds;  // before the start only
    std::vector<sim::PlayerOdds> bat_odds;    // before the start only
};

// The view as its JSON object, keys in their fixed order.
json::OrderedJson write_live_view(const LiveView& view);
// The member "state".
json::OrderedJson write_live_state(const sim::Assessment& state);

}  // namespace bt
