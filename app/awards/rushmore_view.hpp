#pragma once
// What the interface reads about the mountains: one mountain with its faces, the next in line and
// its carvings; the candidates of the user's program mountain; a year's automatic carvings on the
// three mountains that concern the user. Every answer ranks from the whole save; nothing is cached.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "app/db/connection.hpp"
#include "engine/awards/rushmore_careers.hpp"
#include "engine/awards/rushmore_selection.hpp"
#include "engine/core/scope.hpp"
#include "engine/json/read.hpp"

namespace bt {

// The coach who may edit the mountain: the head coach of the user's program, on that program's
// mountain only; none otherwise.
std::optional<std::int64_t> mountain_editor(db::Connection& connection, Scope mountain);

// A mountain's candidates ranked for the latest closed season from every career in the save, with
// those careers; both empty before the first closed season, when no career ranks and none is read.
struct MountainRanking {
    RushmoreCareers careers;
    std::vector<RushmoreCandidate> ranked;
};
MountainRanking rank_mountain(db::Connection& connection, Scope mountain);

// The seasons of careers found by player: a player's lie together, in their order, when the careers are
// in player order (as those of chosen players are read); otherwise each look-up has them all.
class SeasonsByPlayer {
public:
    explicit SeasonsByPlayer(const RushmoreCareers& careers);
    // Seasons that hold all of the player's, in their order.
    std::span<const RushmoreSeason> of(std::int64_t player_id) const;

private:
    std::span<const RushmoreSeason> seasons_;
    bool by_player_ = false;
};

// What a card shows of its player and of his last program: read for many cards at once (each player by
// his id, each program once), or card by card for those not read before.
class CardFacts {
public:
    struct Facts {
        std::string name;
        std::string position;
        std::string hometown;
        std::string school;
        std::optional<std::string> primary;
        std::optional<std::string> secondary;
    };
    CardFacts() = default;
    CardFacts(db::Connection& connection, std::span<const RushmoreCandidate> cards);
    // A player or program without a row is the database's missing-row error.
    Facts of(db::Connection& connection, const RushmoreCandidate& card) const;

private:
    struct Program {
        std::string school;
        std::optional<std::string> primary;
        std::optional<std::string> secondary;
    };
    std::unordered_map<std::int64_t, std::array<std::string, 3>> players_;  // name, position, hometown
    std::unordered_map<std::int64_t, Program> programs_;
};

// One player's card on one mountain; `carved` is the year his face was carved and `picker` the coach
// who picked it, when he is a face.
json::OrderedJson build_face_card(db::Connection& connection, Scope mountain, const SeasonsByPlayer& seasons,
                                  const RushmoreCandidate& candidate, std::optional<std::int64_t> carved,
                                  std::optional<std::int64_t> picker, const CardFacts& facts = {});

// {faces, next, events, editable, seasons}.
json::OrderedJson rushmore_view(db::Connection& connection, Scope mountain);

// Every candidate of the user's program mountain, best first; "choose a program first" without one.
json::OrderedJson rushmore_candidates(db::Connection& connection);

// The year's automatic carvings on the national mountain, the user's conference's and his program's.
json::OrderedJson rushmore_carvings(db::Connection& connection, std::int64_t year);

}  // namespace bt
