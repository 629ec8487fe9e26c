/*
 * Feeds the user's stored actions to the game one at a time until a plate appearance can be played
 * or the game stops. user_turn reads the action under the state's cursor and has Apply carry it
 * out for the user's side; the returned Step says whether to read on, play or refuse.
 * Substitutions and switches change the state and read on, so several can precede one plate
 * appearance, while a call or the staff's turn ends the loop.
 */
#include "engine/sim/game/live_turn.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/fatal.hpp"
#include "engine/sim/game/bookkeeping.hpp"
#include "engine/sim/game/setup.hpp"
#include "engine/sim/live/assess.hpp"
#include "engine/sim/manager/in_game.hpp"

namespace bt::sim {
namespace {

constexpr const char* kBatting = "your team is batting";
constexpr const char* kFielding = "your team is in the field";
constexpr const char* kNotInGame = "he isn't in the game";
constexpr const char* kNotOnBench = "he isn't on the bench";
constexpr const char* kBenchUsed = "he's already been in the game";

// How one action ends: the turn goes on to the next action, the plate appearance is played (with a call
// or as the staff's), or the game stops on a refusal.
struct Step {
    enum class Kind { Next, Play, Refuse } kind = Kind::Next;
    std::optional<Call> call;
    const char* refusal = nullptr;
};

Step next() { return {}; }
Step play(std::optional<Call> call) { return {Step::Kind::Play, call, nullptr}; }
Step refuse(const char* text) { return {Step::Kind::Refuse, std::nullopt, text}; }

template <typename T, typename Id>
std::optional<std::size_t> index_by_id(const std::vector<T>& list, Id id) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const T& p) { return p.id == id; });
    if (it == list.end()) return std::nullopt;
    return static_cast<std::size_t>(it - list.begin());
}

std::optional<std::size_t> slot_of(const TeamState& team, std::int64_t id) {
    for (std::size_t slot = 0; slot < kLineupSize; ++slot) {
        if (team.lineup[slot].hitter->id == id) return slot;
    }
    return std::nullopt;
}

// The reason given for a call that available_calls left out. Normal falls through to the fatal
// error because it is expected to be on offer every time.
const char* call_refusal(Call call) {
    switch (call) {
    case Call::Bunt: return "no bunt: it takes a runner on first or second, third open, and fewer than two outs";
    case Call::Steal: return "nobody can steal: the next base is taken";
    case Call::Walk: return "only the team in the field can walk him";
    case Call::Normal: break;
    }
    fatal("the normal call is always open");
}

// Applies the action of the user's side `u`.
struct Apply {
    MatchState& s;
    std::size_t u;

    // The away team is side 0 and bats in half 0, so the side index and the half can be compared
    // directly.
    bool batting() const { return u == s.half; }
    TeamState& team() const { return s.teams[u]; }

    // The bench index of an unused bench hitter, or the refusal.
    std::pair<std::optional<std::size_t>, const char*> fresh_bench(std::int64_t id) const {
        const auto b = index_by_id(team().side->bench, id);
        if (!b) return {std::nullopt, kNotOnBench};
        if (team().bench_used[*b]) return {std::nullopt, kBenchUsed};
        return {b, nullptr};
    }

    Step operator()(const action::Staff&) const {
        // The game loop leaves the defense alone while the user's team is in the field, so the
        // manager's defensive moves are made here, once the user hands over the turn.
        if (!batting()) manage_defense(s, s.inning_start);
        return play(std::nullopt);
    }

    Step operator()(const action::MakeCall& a) const {
        const auto calls = available_calls(s);
        if (std::find(calls.begin(), calls.end(), a.call) == calls.end()) return refuse(call_refusal(a.call));
        return play(a.call);
    }

    Step operator()(const action::BringIn& a) const {
        if (batting()) return refuse(kBatting);
        const auto j = index_by_id(team().side->bullpen, a.id);
        if (!j) return refuse("he isn't in the bullpen");
        if (team().bullpen_used[*j]) return refuse("he's already pitched today");
        bring_in_reliever(s, u, *j);
        return next();
    }

    Step operator()(const action::PinchHit& a) const {
        if (!batting()) return refuse(kFielding);
        const auto [b, refusal] = fresh_bench(a.id);
        if (!b) return refuse(refusal);
        const std::size_t slot = team().next_slot;
        substitute(s, u, slot, *b, team().lineup[slot].position, SubKind::PinchHitter);
        return next();
    }

    Step operator()(const action::PinchRun& a) const {
        if (!batting()) return refuse(kFielding);
        if (a.base > 2 || !s.bases[a.base]) return refuse("nobody's on that base");
        const auto [b, refusal] = fresh_bench(a.id);
        if (!b) return refuse(refusal);
        Runner& runner = *s.bases[a.base];
        const std::size_t slot = team().line_slot[runner.line];
        // A runner keeps the line he reached base with. If the slot has since passed to another
        // line, he is no longer the man in the lineup and can't be replaced through it.
        if (team().slot_line[slot] != runner.line) return refuse("that runner has left the game");
        substitute(s, u, slot, *b, team().lineup[slot].position, SubKind::PinchRunner);
        // The slot now has the substitute's line, so the man on base is pointed at it and takes
        // the bench player's speed; otherwise his run would go to the replaced runner. His other
        // fields, such as whether his run is earned, stay.
        runner.line = team().slot_line[slot];
        runner.speed = team().side->bench[*b].ratings[hitting::kSpeed];
        return next();
    }

    Step operator()(const action::Defense& a) const {
        if (batting()) return refuse(kBatting);
        const auto slot = slot_of(team(), a.out);
        if (!slot) return refuse(kNotInGame);
        const Position at = team().lineup[*slot].position;
        if (at == Position::DH) return refuse("the DH doesn't field; pinch hit for him instead");
        const auto [b, refusal] = fresh_bench(a.id);
        if (!b) return refuse(refusal);
        substitute(s, u, *slot, *b, at, SubKind::Defense);
        return next();
    }

    Step operator()(const action::Switch& a) const {
        if (batting()) return refuse(kBatting);
        const auto first = slot_of(team(), a.a);
        if (!first) return refuse(kNotInGame);
        const auto second = slot_of(team(), a.b);
        if (!second) return refuse(kNotInGame);
        if (*first == *second) return refuse("pick two different fielders");
        Fielder& fa = team().lineup[*first];
        Fielder& fb = team().lineup[*second];
        if (fa.position == Position::DH || fb.position == Position::DH) return refuse("the DH doesn't field");
        std::swap(fa.position, fb.position);
        // Only the positions trade places; both men keep their batting slots. The fielder table
        // must be brought up to date, since slot_at and range_at read it for the field.
        update_defense(team());
        // Recorded after the swap: if the first man was at short and the second at second base,
        // the entry holds second base, the first man's new position.
        s.subs.push_back(Substitution{s.plays.size(), u, a.a, a.b, s.inning, static_cast<std::uint8_t>(fa.position),
                                      SubKind::Switch, s.half == 0});
        return next();
    }
};

// Whether the staff takes the turn once the actions have run out; false: the game pauses here.
bool staff_plays_on(MatchState& s) {
    switch (s.until) {
    case Until::Pause: return false;
    // The first time the actions run out, the current half is marked, and the staff plays while
    // that half lasts. With the top of the 3rd marked, a turn in the bottom no longer matches and
    // the game pauses.
    case Until::Half: {
        const HalfMark here{s.inning, s.half};
        if (!s.half_mark) s.half_mark = here;
        return *s.half_mark == here;
    }
    case Until::End: return true;
    }
    return false;
}

}  // namespace

// An empty result means either that the staff decides or that the game stopped, so the caller has
// to check the state's stop before playing on.
std::optional<Call> user_turn(MatchState& s) {
    if (!s.user_side) fatal("a user team");
    const Apply apply{s, *s.user_side};
    for (;;) {
        if (s.next_action == s.actions.size()) {
            if (!staff_plays_on(s)) {
                s.stop = Stop{};
                return std::nullopt;
            }
            s.actions.emplace_back(action::Staff{});
        }
        const Action action = s.actions[s.next_action++];
        const Step step = std::visit(apply, action);
        if (step.kind == Step::Kind::Play) return step.call;
        if (step.kind == Step::Kind::Refuse) {
            s.stop = Stop{std::string(step.refusal)};
            return std::nullopt;
        }
    }
}

}  // namespace bt::sim
