/*
 * Builds the view of the user's game from its two sides: the players of both with rounded ratings
 * and, before the start, the user's card, his possible starters and the matchup odds.
 * setup_game_teams fills the player map from both sides, lets add_pregame extend it, and only then
 * adds names and season lines, because add_names goes over the players already in the map.
 * Throughout, index 0 is the away side and 1 the home side.
 */
#include "app/gameday/game_teams.hpp"

#include <algorithm>
#include <cmath>

#include "app/gameday/view_sources.hpp"
#include "app/lineup/cards.hpp"
#include "app/lineup/rosters.hpp"
#include "app/season/season_records.hpp"
#include "engine/core/rounding.hpp"
#include "engine/ratings/ratings.hpp"
#include "engine/schedule/calendar.hpp"
#include "engine/sim/game/setup.hpp"
#include "engine/sim/live/odds.hpp"
#include "engine/sim/manager/lineup.hpp"
#include "engine/sim/refusal.hpp"

namespace bt {
namespace {

std::int32_t whole(double value) { return static_cast<std::int32_t>(round_saturating(value)); }

template <std::size_t N>
std::vector<std::int32_t> whole_ratings(const std::array<double, N>& ratings) {
    std::vector<std::int32_t> out;
    for (const double r : ratings) out.push_back(whole(r));
    return out;
}

// The pitcher's overall value with the weights of a position (SP or RP), on his unrounded ratings.
double pitcher_value(const sim::Pitcher& p, Position as) {
    const auto weights = ovr_weights(as);
    double sum = 0.0;
    for (std::size_t i = 0; i < sim::kPitchingCount; ++i) sum += weights[i] * p.ratings[i];
    // Weights count as hundredths: a weight of 40 on a rating of 70 adds 2800 / 100 = 28.
    return sum / 100;
}

ViewPlayer hitter_entry(const sim::Hitter& h) {
    ViewPlayer v;
    v.listed = h.listed;
    v.hand = h.bats;
    v.ratings = whole_ratings(h.ratings);
    // The list runs by Position value from 0, so an index into ovr is the position he would field.
    for (std::size_t i = 0; i < sim::kLineupSize; ++i) {
        v.ovr.push_back(whole(sim::fielding_value(h, static_cast<Position>(i))));
    }
    v.condition = h.condition;
    return v;
}

ViewPlayer pitcher_entry(const sim::Pitcher& p, std::uint32_t limit) {
    ViewPlayer v;
    v.listed = p.listed;
    v.hand = p.throws;
    v.ratings = whole_ratings(p.ratings);
    // For a pitcher, index 0 is his value as a starter and index 1 as a reliever.
    v.ovr = {whole(pitcher_value(p, Position::SP)), whole(pitcher_value(p, Position::RP))};
    v.readiness = p.readiness;
    v.limit = limit;
    return v;
}

// The map holds one entry for each id and later writes win, so someone listed both in the lineup
// and as a pitcher ends with the pitcher's entry. The starter gets the limit of a start, the
// bullpen that of relief.
void add_side(std::map<std::int64_t, ViewPlayer>& players, const sim::Side& side) {
    for (const sim::LineupEntry& e : side.lineup) players[e.hitter.id] = hitter_entry(e.hitter);
    for (const sim::Hitter& h : side.bench) players[h.id] = hitter_entry(h);
    players[side.starter.id] = pitcher_entry(side.starter, sim::start_pitch_limit(side.starter));
    for (const sim::Pitcher& p : side.bullpen) players[p.id] = pitcher_entry(p, sim::relief_pitch_limit(p));
}

// Scores a pitcher as a starter at his present readiness. Tiredness scales stamina down, to 40
// percent of its value at readiness 0, and takes f points off fastball, offspeed and control, but
// leaves iq alone. At 80 percent f is 3 and the stamina factor 0.88, so ratings of 60 throughout
// give (1056 + 1425 + 1140 + 1140 + 900) / 100 = 56.61, against 60 when fully ready.
double live_starter_score(const sim::Pitcher& p) {
    using namespace sim::pitching;
    const double percent = p.readiness.percent;
    const double f = 0.15 * (100 - percent);
    const auto& r = p.ratings;
    return (20 * r[kStamina] * (0.6 * percent / 100 + 0.4) + 25 * (r[kFastball] - f) + 20 * (r[kOffspeed] - f) +
            20 * (r[kControl] - f) + 15 * r[kIq]) /
           100;
}

// The user's batting order as his valid card has it, or as the staff would set it; empty without a
// roster the staff can field.
std::vector<Slot> user_card(db::Connection& connection, const RosterMap& rosters, std::int64_t program) {
    const ProgramRoster* roster = find_program_roster(rosters, program);
    if (roster == nullptr) return {};
    const ResolvedCardMap cards = load_lineup_cards(connection, rosters);
    std::vector<sim::Assignment> order;
    if (const auto card = cards.find(program); card != cards.end()) {
        order = card->second.order;
    } else {
        try {
            order = sim::auto_lineup(roster->hitters);
        } catch (const sim::StaffRefusal&) {
            // A refusal to set a lineup is not passed on, so the rest of the view can still be
            // built.
            return {};
        }
    }
    std::vector<Slot> slots;
    // An assignment names its hitter by index into the roster, so it must be resolved against the
    // same roster it was made from.
    for (const sim::Assignment& a : order) slots.push_back(Slot{roster->hitters[a.hitter].id, a.position});
    return slots;
}

void add_pregame(db::Connection& connection, const GameRow& game, const TodaysGame& today, const GameSides& sides,
                 std::int64_t program, LiveView& view) {
    const RosterMap rosters = load_rosters(connection, program);
    view.card = user_card(connection, rosters, program);
    const ProgramRoster* roster = find_program_roster(rosters, program);
    std::vector<sim::Pitcher> candidates;
    // Candidates come from the whole roster, not from the side, so one may have no entry in the
    // player map yet.
    if (roster != nullptr) candidates = pitchers_ready_on(connection, game.year, today.day, roster->pitchers);
    candidates = sort_live_pitchers(std::move(candidates));

    const sim::Side& opponent = sides[1 - view.user_side];
    std::vector<sim::Hitter> opposing;
    for (const sim::LineupEntry& e : opponent.lineup) opposing.push_back(e.hitter);
    for (const sim::Pitcher& p : candidates) {
        // try_emplace keeps an entry that add_side made, and the next line replaces its limit: a
        // bullpen pitcher carried the relief limit until here but is now offered as a starter. The
        // 0 given to a new entry is overwritten at once.
        auto [entry, added] = view.players.try_emplace(p.id, pitcher_entry(p, 0));
        entry->second.limit = sim::start_pitch_limit(p);
        view.starters.push_back(p.id);
        // The flag is true when the batters are the home side; here the opponents bat, so that is
        // when the user is away.
        view.start_odds.push_back(sim::PlayerOdds{p.id, sim::matchup_odds(opposing, p, view.user_side == 0)});
    }
    const sim::Side& mine = sides[view.user_side];
    const auto bat_odds = [&](const sim::Hitter& h) {
        view.bat_odds.push_back(
            sim::PlayerOdds{h.id, sim::matchup_odds(std::span(&h, 1), opponent.starter, view.user_side == 1)});
    };
    for (const sim::LineupEntry& e : mine.lineup) bat_odds(e.hitter);
    for (const sim::Hitter& h : mine.bench) bat_odds(h);
}

// The names of the view's players, each looked up by id: a player of either program or one with a line in
// the game.
void add_names(db::Connection& connection, const TodaysGame& today, std::map<std::int64_t, ViewPlayer>& players) {
    for (auto& [id, player] : players) {
        db::Statement statement = connection.cached(
            "SELECT first_name, last_name FROM players WHERE id = ?1 AND (program_id IN (?2, ?3) OR id IN (\n"
            "             SELECT player_id FROM batting_lines WHERE game_id = ?4))");
        statement.bind(id, today.away_id, today.home_id, today.id);
        // A player who meets neither condition stays in the view without a name.
        if (!statement.step()) continue;
        const auto [first, last] = statement.as<std::string, std::string>();
        player.name = first + " " + last;
        player.last = last;
    }
}

ViewTeam load_view_team(db::Connection& connection, std::int64_t program, std::int64_t year) {
    // The program's row is required, whereas a missing season record shows as 0 wins and 0 losses.
    const auto [school, nickname] = connection.query_one("SELECT school, nickname FROM programs WHERE id = ?1", program)
                                        .as<std::string, std::string>();
    const auto record = load_program_record(connection, year, program);
    return ViewTeam{program, school, nickname, record ? static_cast<std::uint32_t>(record->w) : 0U,
                    record ? static_cast<std::uint32_t>(record->l) : 0U};
}

}  // namespace

std::vector<sim::Pitcher> sort_live_pitchers(std::vector<sim::Pitcher> pitchers) {
    std::vector<std::pair<double, sim::Pitcher>> keyed;
    // Both arguments are evaluated before the pair is built, and std::move alone moves nothing, so
    // the score is taken from an intact pitcher.
    for (sim::Pitcher& p : pitchers) keyed.emplace_back(live_starter_score(p), std::move(p));
    // Pitchers available to start come first whatever their score, then the higher score leads,
    // and ties keep their given order. strong_order ranks even a NaN, which keeps the comparison a
    // consistent ordering for the sort.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second.readiness.start_available != b.second.readiness.start_available) {
            return a.second.readiness.start_available;
        }
        return std::strong_order(a.first, b.first) > 0;
    });
    std::vector<sim::Pitcher> out;
    for (auto& [score, p] : keyed) out.push_back(std::move(p));
    return out;
}

LiveView setup_game_teams(db::Connection& connection, const GameRow& game, const TodaysGame& today,
                          const GameSides& sides, sim::Assessment state, bool started) {
    if (!game.user_program_id) raise(AppError::fixed("choose a program first"));
    const std::int64_t program = *game.user_program_id;
    LiveView view;
    // A program that is not the home one is taken as the away side, so the game passed in must be
    // one the user plays.
    view.user_side = today.home_id == program ? 1 : 0;
    add_side(view.players, sides[0]);
    add_side(view.players, sides[1]);
    // For a started game the card, the starters and the odds keep their defaults.
    if (!started) add_pregame(connection, game, today, sides, program, view);
    add_names(connection, today, view.players);
    for (const std::int64_t team : {today.away_id, today.home_id})
        add_season_lines(connection, team, game.year, view.players);
    view.teams = {load_view_team(connection, today.away_id, game.year),
                  load_view_team(connection, today.home_id, game.year)};
    view.game_id = today.id;
    view.started = started;
    view.stage = today.stage;
    // Days count from 0, so day 13 gives 13 / 7 + 1 = week 2.
    view.week = today.day / 7 + 1;
    view.weekday = std::string(weekday_name(today.day));
    view.state = std::move(state);
    return view;
}

}  // namespace bt
