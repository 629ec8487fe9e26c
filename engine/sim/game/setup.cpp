/*
 * Builds the starting state of a game from two Sides. Each side gets nine batting lines matched to
 * its lineup slots, a starting pitcher with his pitch limit, and defensive factors derived from
 * who plays where. The state keeps pointers into the Side instead of copies, so the Side's lineup
 * and starter must stay in place throughout the game. The defensive update depends only on the
 * current lineup, so it can be run again after a change of positions.
 */
#include "engine/sim/game/setup.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/fatal.hpp"
#include "engine/sim/game/fielding.hpp"
#include "engine/sim/game/rates.hpp"
#include "engine/sim/manager/lineup.hpp"

namespace bt::sim {
namespace {

// Half away from zero, held to the range of a pitch count.
std::uint32_t pitch_count(double x) {
    const double r = std::round(x);
    // Written as a negated comparison so that a value that is not a number also gives 0.
    if (!(r > 0.0)) return 0;
    // Converting a double beyond the integer's range is undefined, so the cap is applied before
    // the cast.
    if (r >= static_cast<double>(std::numeric_limits<std::uint32_t>::max())) {
        return std::numeric_limits<std::uint32_t>::max();
    }
    return static_cast<std::uint32_t>(r);
}

// Runs from 0.4 at zero percent to 1.0 at full readiness, so even a spent pitcher keeps some
// pitches: a 50-stamina starter at zero gets 95 * 0.4 = 38.
double readiness_factor(const Pitcher& pitcher) { return 0.6 * pitcher.readiness.percent / 100 + 0.4; }

}  // namespace

std::uint32_t start_pitch_limit(const Pitcher& pitcher) {
    return pitch_count((pitcher.ratings[pitching::kStamina] + 45) * readiness_factor(pitcher));
}

std::uint32_t relief_pitch_limit(const Pitcher& pitcher) {
    return pitch_count(readiness_factor(pitcher) * (0.6 * pitcher.ratings[pitching::kStamina] + 10));
}

void update_defense(TeamState& team) {
    // Starting from empty entries drops fielders who have moved and also resets each position's
    // remembered exponentials.
    team.fielders = {};
    // Goes from the last slot to the first so that the lowest slot wins if two share a position,
    // matching the catcher search below, which keeps the first it finds.
    for (std::size_t slot = kLineupSize; slot-- > 0;) {
        const Fielder& f = team.lineup[slot];
        const std::size_t at = enum_index(f.position);
        if (at < kFieldingPositions) {
            team.fielders[at] = PositionFielder{static_cast<std::uint8_t>(slot), fielder_range(*f.hitter, f.position)};
        }
    }
    double outfield_arms = 0.0;
    const Fielder* catcher = nullptr;
    for (const Fielder& f : team.lineup) {
        if (f.position == Position::LF || f.position == Position::CF || f.position == Position::RF) {
            outfield_arms += f.hitter->ratings[hitting::kArm];
        }
        if (f.position == Position::C && catcher == nullptr) catcher = &f;
    }
    // The divisor is fixed at three, so an outfield position nobody plays counts as an arm of
    // zero.
    team.of_arm = scaled_rating(outfield_arms / 3);
    if (catcher == nullptr) {
        // Zero is the scaled value of an average rating of 50.
        team.c_arm = 0.0;
        team.c_glove = 0.0;
        return;
    }
    const Hitter& c = *catcher->hitter;
    team.c_arm = scaled_rating(c.ratings[hitting::kArm]);
    // The penalty is taken in rating points, before scaling.
    team.c_glove = scaled_rating(c.ratings[hitting::kCatcherGlove] - position_penalty(c.listed, Position::C));
}

TeamState setup_side(const Side& side) {
    if (side.lineup.size() != kLineupSize) fatal("lineup needs nine");
    TeamState team;
    team.side = &side;
    // Room for the whole bench up front, so that adding each bench hitter once does not move lines
    // that code holds references to.
    team.lines.reserve(kLineupSize + side.bench.size());
    team.line_slot.reserve(kLineupSize + side.bench.size());
    for (std::size_t slot = 0; slot < kLineupSize; ++slot) {
        const LineupEntry& entry = side.lineup[slot];
        GameBattingLine line;
        line.player_id = entry.hitter.id;
        line.position = entry.position;
        line.entered = Entry::Lineup;
        team.lines.push_back(line);
        team.line_slot.push_back(slot);
        // Lines and slots start out equal; substitutes' lines are appended later, so the two maps
        // are needed from then on.
        team.slot_line[slot] = slot;
        team.lineup[slot] = Fielder{&entry.hitter, entry.position};
    }
    team.bench_used.assign(side.bench.size(), false);
    team.bullpen_used.assign(side.bullpen.size(), false);

    GamePitchingLine starter;
    starter.player_id = side.starter.id;
    starter.starter = true;
    starter.pitcher = &side.starter;
    starter.limit = start_pitch_limit(side.starter);
    team.pitching.reserve(1 + side.bullpen.size());
    team.pitching.push_back(starter);

    team.innings.reserve(12);
    // Must follow the lineup loop, since it reads each slot's hitter and position.
    update_defense(team);
    return team;
}

MatchState new_match(const Side& away, const Side& home, bool mercy, Rng rng) {
    MatchState state;
    state.teams[0] = setup_side(away);
    state.teams[1] = setup_side(home);
    state.rng = rng;
    state.mercy = mercy;
    state.plays.reserve(128);
    state.scored.reserve(4);
    return state;
}

}  // namespace bt::sim
