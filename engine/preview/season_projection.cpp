#include "engine/preview/season_projection.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <variant>

#include "engine/core/fatal.hpp"
#include "engine/postseason/conference_order.hpp"
#include "engine/postseason/seeding.hpp"
#include "engine/postseason/stage_plan.hpp"
#include "engine/preview/win_probability.hpp"

namespace bt {
namespace {

// RPI: a win weighs 0.6 and a loss 1.4 wherever it was played.
constexpr double kWinWeight = 0.6;
constexpr double kLossWeight = 1.4;
constexpr double kRpiOwn = 0.25;
constexpr double kRpiOpponents = 0.50;
constexpr double kRpiOpponentsOpponents = 0.25;

constexpr std::size_t kSeedsOfSixtyFour = 16;
constexpr std::size_t kSeedsOfSmallerFields = 8;
constexpr std::uint64_t kFieldOfSixtyFour = 64;
constexpr std::size_t kMostBracketGames = 7;  // a double-elimination bracket's, the longest format

// A team's games against one opponent.
struct Opponent {
    std::size_t team = 0;
    std::uint32_t games = 0;
};

// One regular-season game as a trial plays it.
struct ScheduledGame {
    std::uint32_t home = 0;  // team indexes
    std::uint32_t away = 0;
    std::uint32_t home_entry = 0;  // the home team's opponent entry for the away team
    std::uint32_t away_entry = 0;  // and the away team's for the home team
    double home_win = 0.0;         // an open game's chance of a home win
    ProjectionResult result = ProjectionResult::Open;
    bool conference = false;
};

// An opponent entry as the RPI reads it.
struct RatedEntry {
    double games = 0.0;             // the games against that opponent
    std::uint32_t percentages = 0;  // where the row of the opponent's count of other games starts
    std::uint32_t team = 0;         // the opponent
};

// What every trial shares, built once.
struct League {
    std::size_t teams = 0;
    std::vector<double> powers;
    std::vector<std::uint32_t> scheduled;
    // Every team's opponents in the order first met, team after team: team t's are the entries
    // first_opponent[t] up to first_opponent[t + 1].
    std::vector<Opponent> opponents;
    std::vector<RatedEntry> rated;  // per entry, what the RPI reads
    std::vector<std::size_t> first_opponent;
    std::vector<ScheduledGame> schedule;                // the games in list order
    std::vector<std::vector<std::size_t>> conferences;  // by ascending conference id, members ascending
    std::vector<double> weighted_wins;                  // entry k: 0.6 added up k times, one add after another
    // A winning percentage for every count of games (row r, from r times the row's length) and of wins
    // in them (w): w / r, and 0 in the row of no games. Each trial reads the divisions made here once.
    std::vector<double> percentages;
    std::uint32_t most_games = 0;
};

std::size_t checked_team(std::size_t index, std::size_t teams) {
    if (index >= teams) fatal("index out of range");
    return index;
}

// The entry of `opponent` in a team's list, added when they first meet.
std::size_t meet(std::vector<Opponent>& opponents, std::size_t opponent) {
    const auto found =
        std::find_if(opponents.begin(), opponents.end(), [&](const Opponent& o) { return o.team == opponent; });
    if (found != opponents.end()) {
        ++found->games;
        return static_cast<std::size_t>(found - opponents.begin());
    }
    opponents.push_back(Opponent{opponent, 1});
    return opponents.size() - 1;
}

League prepare(std::span<const ProjectionTeam> teams, std::span<const ProjectionGame> games) {
    League league;
    league.teams = teams.size();
    league.scheduled.assign(teams.size(), 0);
    league.schedule.resize(games.size());
    for (const ProjectionTeam& team : teams) league.powers.push_back(team.power);

    std::vector<std::vector<Opponent>> met(teams.size());
    std::vector<std::size_t> home_local(games.size());
    std::vector<std::size_t> away_local(games.size());
    for (std::size_t g = 0; g < games.size(); ++g) {
        const std::size_t home = checked_team(games[g].home, teams.size());
        const std::size_t away = checked_team(games[g].away, teams.size());
        ++league.scheduled[home];
        ++league.scheduled[away];
        home_local[g] = meet(met[home], away);
        away_local[g] = meet(met[away], home);
        ScheduledGame& entry = league.schedule[g];
        entry.home = static_cast<std::uint32_t>(home);
        entry.away = static_cast<std::uint32_t>(away);
        entry.result = games[g].result;
        entry.conference = games[g].conference;
        if (games[g].result == ProjectionResult::Open) {
            entry.home_win = win_probability(league.powers[home], league.powers[away]);
        }
    }
    for (const std::vector<Opponent>& list : met) {
        league.first_opponent.push_back(league.opponents.size());
        league.opponents.insert(league.opponents.end(), list.begin(), list.end());
    }
    league.first_opponent.push_back(league.opponents.size());

    for (const std::uint32_t n : league.scheduled) league.most_games = std::max(league.most_games, n);
    const std::size_t row = std::size_t{league.most_games} + 1;
    league.percentages.assign(row * row, 0.0);
    for (std::size_t games_played = 1; games_played < row; ++games_played) {
        for (std::size_t wins = 0; wins <= games_played; ++wins) {
            league.percentages[games_played * row + wins] =
                static_cast<double>(static_cast<std::uint32_t>(wins)) / static_cast<double>(games_played);
        }
    }
    for (const Opponent& o : league.opponents) {
        const std::uint32_t rest = league.scheduled[o.team] - o.games;  // the opponent's other games
        league.rated.push_back(RatedEntry{static_cast<double>(o.games), static_cast<std::uint32_t>(rest * row),
                                          static_cast<std::uint32_t>(o.team)});
    }
    for (std::size_t g = 0; g < games.size(); ++g) {
        league.schedule[g].home_entry =
            static_cast<std::uint32_t>(league.first_opponent[games[g].home] + home_local[g]);
        league.schedule[g].away_entry =
            static_cast<std::uint32_t>(league.first_opponent[games[g].away] + away_local[g]);
    }

    std::map<std::int64_t, std::vector<std::size_t>> by_conference;
    for (std::size_t t = 0; t < teams.size(); ++t) by_conference[teams[t].conference].push_back(t);
    for (auto& [conference, members] : by_conference) league.conferences.push_back(std::move(members));

    // A team's weighted wins are the same add repeated once per win, so its count of wins tells them.
    league.weighted_wins.assign(std::size_t{league.most_games} + 1, 0.0);
    for (std::size_t k = 1; k < league.weighted_wins.size(); ++k) {
        league.weighted_wins[k] = league.weighted_wins[k - 1] + kWinWeight;
    }
    return league;
}

// The per-trial counts, summed over the trials.
struct Tally {
    std::uint64_t wins = 0;
    std::uint64_t losses = 0;
    std::uint64_t conf_wins = 0;
    std::uint64_t conf_losses = 0;
    std::uint64_t conf_place = 0;
    std::vector<std::uint64_t> win_counts;
    std::uint64_t conf_title = 0;
    std::uint64_t conf_tournament = 0;
    std::uint64_t field = 0;
    std::uint64_t national_seed = 0;
    std::uint64_t super_regional = 0;
    std::uint64_t cws = 0;
    std::uint64_t champion = 0;
};

// One trial's working data, reset at its start.
struct Trial {
    std::vector<std::uint32_t> wins;
    std::vector<std::uint32_t> conf_wins;
    std::vector<std::uint32_t> conf_losses;
    std::vector<std::uint32_t> beaten_by;  // per opponent entry: the opponent's wins in those games
    std::vector<double> weighted_games;
    std::vector<double> owp;
    std::vector<double> rpi;
    std::vector<std::int64_t> bids;

    void reset(std::size_t teams, std::size_t entries) {
        wins.assign(teams, 0);
        conf_wins.assign(teams, 0);
        conf_losses.assign(teams, 0);
        beaten_by.assign(entries, 0);
        weighted_games.assign(teams, 0.0);
        owp.assign(teams, 0.0);
        rpi.assign(teams, 0.0);
        bids.clear();
    }
};

// `home` when the mask is all ones, `away` when it is zero.
std::uint32_t pick(std::uint32_t mask, std::uint32_t home, std::uint32_t away) { return away ^ ((home ^ away) & mask); }

// Plays the games from `from` up to `to` onto the trial. The stream is drawn on in a local copy, whose
// state stays in a register from one draw to the next, and the winner is picked by a mask rather
// than a branch: an open game's outcome is as good as random here.
void play_regular_season(const League& league, std::size_t from, std::size_t to, Trial& trial, Rng& stream) {
    Rng rng = stream;
    for (std::size_t g = from; g < to; ++g) {
        const ScheduledGame& game = league.schedule[g];
        bool home_won = game.result == ProjectionResult::HomeWon;
        if (game.result == ProjectionResult::Open) home_won = rng_uniform(rng) < game.home_win;
        const std::uint32_t home_mask = 0U - static_cast<std::uint32_t>(home_won);
        const std::uint32_t winner = pick(home_mask, game.home, game.away);
        const std::uint32_t loser = pick(home_mask, game.away, game.home);
        ++trial.wins[winner];
        ++trial.beaten_by[pick(home_mask, game.away_entry, game.home_entry)];
        // Added without a branch: whether a game counts in the conference is as good as random here.
        trial.conf_wins[winner] += game.conference ? 1U : 0U;
        trial.conf_losses[loser] += game.conference ? 1U : 0U;
        trial.weighted_games[winner] += kWinWeight;
        trial.weighted_games[loser] += kLossWeight;
    }
    stream = rng;
}

double per_game(double sum, std::uint32_t games) { return sum / static_cast<double>(games == 0 ? 1 : games); }

// The RPI of every team from this trial's outcomes.
void rate_teams(const League& league, Trial& trial) {
    for (std::size_t t = 0; t < league.teams; ++t) {
        double sum = 0.0;
        for (std::size_t e = league.first_opponent[t]; e < league.first_opponent[t + 1]; ++e) {
            // The opponent's winning percentage without its games against this team: its wins in its
            // other games are never more than those games.
            const RatedEntry& o = league.rated[e];
            sum += o.games * league.percentages[o.percentages + (trial.wins[o.team] - trial.beaten_by[e])];
        }
        trial.owp[t] = per_game(sum, league.scheduled[t]);
    }
    for (std::size_t t = 0; t < league.teams; ++t) {
        double sum = 0.0;
        for (std::size_t e = league.first_opponent[t]; e < league.first_opponent[t + 1]; ++e) {
            sum += league.rated[e].games * trial.owp[league.rated[e].team];
        }
        const double oowp = per_game(sum, league.scheduled[t]);
        const double wp =
            trial.weighted_games[t] > 0.0 ? league.weighted_wins[trial.wins[t]] / trial.weighted_games[t] : 0.0;
        trial.rpi[t] = kRpiOwn * wp + kRpiOpponents * trial.owp[t] + kRpiOpponentsOpponents * oowp;
    }
}

double power_of(std::span<const double> powers, std::int64_t team) {
    if (team < 0 || static_cast<std::size_t>(team) >= powers.size()) fatal("index out of range");
    return powers[static_cast<std::size_t>(team)];
}

// Plays a bracket out as play_bracket does, with `chance(first, second)` the first-named team's
// chance of winning.
template <typename Chance>
std::int64_t play_out(BracketFormat format, std::span<const std::int64_t> teams, Chance&& chance, Rng& rng) {
    // The seeds are checked once; every later step follows from them.
    if (const auto problem = bracket_problem(format, teams, {})) fatal(*problem);
    std::array<BracketGame, kMostBracketGames> played;
    std::size_t count = 0;
    for (;;) {
        const BracketStep step = next_bracket_step(format, teams, std::span(played.data(), count));
        if (step.count == 0) return step.champion;
        for (std::size_t i = 0; i < step.count; ++i) {
            const Pairing& game = step.pairings[i];
            const bool first_won = rng_uniform(rng) < chance(game.home_id, game.away_id);
            played[count++] = BracketGame{game.slot, first_won ? game.home_id : game.away_id,
                                          first_won ? game.away_id : game.home_id};
        }
    }
}

// Each pair's win_probability, worked out the first time the pair meets in a bracket.
class WinChances {
public:
    explicit WinChances(std::span<const double> powers)
        : powers_(powers), chances_(powers.size() * powers.size(), kUnknown) {}

    double operator()(std::int64_t first, std::int64_t second) {
        const double first_power = power_of(powers_, first);
        const double second_power = power_of(powers_, second);
        double& chance = chances_[static_cast<std::size_t>(first) * powers_.size() + static_cast<std::size_t>(second)];
        if (chance == kUnknown) chance = win_probability(first_power, second_power);
        return chance;
    }

private:
    static constexpr double kUnknown = -1.0;  // no chance is below 0
    std::span<const double> powers_;
    std::vector<double> chances_;
};

std::int64_t as_id(std::size_t team) { return static_cast<std::int64_t>(team); }
std::size_t as_team(std::int64_t id) { return static_cast<std::size_t>(id); }

// A conference member's place in the standings.
struct Standing {
    StandingRank rank;             // its standing keys as whole numbers, which sort faster
    double conf_percentage = 0.0;  // the first key, which decides a share of the title
    std::int64_t team = 0;
};

// A conference's members in standing order.
using ConferenceOrder = std::vector<Standing>;

// Every conference's standing order from this trial's records and RPI.
void order_conferences(const League& league, const Trial& trial, std::vector<ConferenceOrder>& orders) {
    orders.resize(league.conferences.size());
    for (std::size_t c = 0; c < league.conferences.size(); ++c) {
        ConferenceOrder& order = orders[c];
        order.clear();
        for (const std::size_t t : league.conferences[c]) {
            const SeasonRecord record{static_cast<std::int32_t>(trial.wins[t]),
                                      static_cast<std::int32_t>(league.scheduled[t] - trial.wins[t]),
                                      static_cast<std::int32_t>(trial.conf_wins[t]),
                                      static_cast<std::int32_t>(trial.conf_losses[t])};
            const StandingKeys keys = conference_standing_keys(record, trial.rpi[t]);
            order.push_back(Standing{standing_rank(keys), keys[0], as_id(t)});
        }
        std::sort(order.begin(), order.end(), [](const Standing& a, const Standing& b) {
            return standing_rank_before(a.rank, a.team, b.rank, b.team);
        });
    }
}

void play_conferences(const Rules& rules, std::span<const ConferenceOrder> orders, Trial& trial,
                      std::vector<Tally>& tally, WinChances& chances, Rng& rng) {
    std::vector<std::int64_t> members;
    for (const ConferenceOrder& order : orders) {
        members.clear();
        for (std::size_t place = 0; place < order.size(); ++place) {
            Tally& team = tally[as_team(order[place].team)];
            team.conf_place += place + 1;
            if (order[place].conf_percentage == order.front().conf_percentage) ++team.conf_title;
            members.push_back(order[place].team);
        }

        const std::uint8_t size_class = conference_tournament_class(rules.conference_tournaments, members.size());
        const auto places = conference_tournament_pool_places(size_class, members.size());
        const auto pool = [&](std::size_t i) {
            std::array<std::int64_t, 4> teams{};
            for (std::size_t k = 0; k < teams.size(); ++k) teams[k] = members[places[i][k]];
            return teams;
        };
        std::int64_t champion = members.front();
        if (places.size() == 1) {
            champion = play_out(BracketFormat::DoubleElim, pool(0), chances, rng);
        } else if (places.size() == 2) {
            const std::int64_t first = play_out(BracketFormat::DoubleElim, pool(0), chances, rng);
            const std::int64_t second = play_out(BracketFormat::DoubleElim, pool(1), chances, rng);
            const std::array<std::int64_t, 2> final_pair{first, second};
            champion = play_out(BracketFormat::Single, std::span<const std::int64_t>(final_pair), chances, rng);
        }
        if (size_class != 0) ++tally[as_team(champion)].conf_tournament;
        if (rules.automatic_bids) trial.bids.push_back(champion);
    }
}

void play_national_tournament(const Rules& rules, const Trial& trial, std::vector<Tally>& tally, WinChances& chances,
                              Rng& rng) {
    const std::vector<std::int64_t> field = order_seeds(trial.bids, trial.rpi, rules.field);
    if (field.size() < rules.field) return;  // too few teams for the field: no tournament this trial

    const std::size_t seeds =
        std::min(field.size(), rules.field == kFieldOfSixtyFour ? kSeedsOfSixtyFour : kSeedsOfSmallerFields);
    for (std::size_t i = 0; i < field.size(); ++i) {
        Tally& team = tally[as_team(field[i])];
        ++team.field;
        if (i < seeds) ++team.national_seed;
    }
    // Only a field the rules never allow (under eight) leaves the cws without its teams.
    if (field.size() < kCwsTeams) return;

    std::vector<std::int64_t> round = field;
    for (const NationalStage stage : stage_plan(rules.field)) {
        for (const std::int64_t team : round) {
            if (stage == NationalStage::Super) ++tally[as_team(team)].super_regional;
            if (stage == NationalStage::Cws) ++tally[as_team(team)].cws;
        }
        std::vector<std::int64_t> winners;
        for (const StageBracket& bracket : pair_seeds(stage, round)) {
            winners.push_back(play_out(bracket.format, std::span<const std::int64_t>(bracket.teams), chances, rng));
        }
        round = std::move(winners);
    }
    ++tally[as_team(play_out(BracketFormat::Series, std::span<const std::int64_t>(round), chances, rng))].champion;
}

void add_trial(const League& league, const Trial& trial, std::vector<Tally>& tally) {
    for (std::size_t t = 0; t < league.teams; ++t) {
        Tally& team = tally[t];
        team.wins += trial.wins[t];
        team.losses += league.scheduled[t] - trial.wins[t];
        team.conf_wins += trial.conf_wins[t];
        team.conf_losses += trial.conf_losses[t];
        ++team.win_counts[trial.wins[t]];
    }
}

double mean(std::uint64_t sum) { return static_cast<double>(sum) / kProjectionTrials; }

SeasonProjection averaged(const Tally& t) {
    SeasonProjection p;
    p.wins = mean(t.wins);
    p.losses = mean(t.losses);
    p.conf_wins = mean(t.conf_wins);
    p.conf_losses = mean(t.conf_losses);
    p.conf_place = mean(t.conf_place);
    for (const std::uint64_t count : t.win_counts) p.win_counts.push_back(mean(count));
    p.conf_title = mean(t.conf_title);
    p.conf_tournament = mean(t.conf_tournament);
    p.field = mean(t.field);
    p.national_seed = mean(t.national_seed);
    p.super_regional = mean(t.super_regional);
    p.cws = mean(t.cws);
    p.champion = mean(t.champion);
    return p;
}

}  // namespace

std::vector<SeasonProjection> project_season(std::span<const ProjectionTeam> teams,
                                             std::span<const ProjectionGame> games, const Rules& rules, Rng& rng) {
    const League league = prepare(teams, games);
    std::vector<Tally> tally(teams.size());
    for (Tally& t : tally) t.win_counts.assign(static_cast<std::size_t>(league.most_games) + 1, 0);

    // The games before the first open one come out the same in every trial: they are counted once, and
    // each trial starts from there, adding the same terms to the same sums in the same order.
    const auto first_open = static_cast<std::size_t>(
        std::find_if(games.begin(), games.end(),
                     [](const ProjectionGame& game) { return game.result == ProjectionResult::Open; }) -
        games.begin());
    Trial start;
    start.reset(teams.size(), league.opponents.size());
    play_regular_season(league, 0, first_open, start, rng);

    // Only the regular season's counts are carried from one trial to the next, and only open games
    // change them. Without open games every trial ends its regular season alike, so its RPI and its
    // conference standings are worked out once.
    WinChances chances(league.powers);
    Trial trial = start;
    std::vector<ConferenceOrder> orders;
    const bool open_games = first_open < league.schedule.size();
    if (!open_games) {
        rate_teams(league, trial);
        order_conferences(league, trial, orders);
    }
    for (std::uint32_t i = 0; i < kProjectionTrials; ++i) {
        if (open_games) {
            if (i > 0) {
                std::copy(start.wins.begin(), start.wins.end(), trial.wins.begin());
                std::copy(start.conf_wins.begin(), start.conf_wins.end(), trial.conf_wins.begin());
                std::copy(start.conf_losses.begin(), start.conf_losses.end(), trial.conf_losses.begin());
                std::copy(start.beaten_by.begin(), start.beaten_by.end(), trial.beaten_by.begin());
                std::copy(start.weighted_games.begin(), start.weighted_games.end(), trial.weighted_games.begin());
            }
            play_regular_season(league, first_open, league.schedule.size(), trial, rng);
            rate_teams(league, trial);
            order_conferences(league, trial, orders);
        }
        trial.bids.clear();
        play_conferences(rules, orders, trial, tally, chances, rng);
        play_national_tournament(rules, trial, tally, chances, rng);
        add_trial(league, trial, tally);
    }

    std::vector<SeasonProjection> projections;
    projections.reserve(tally.size());
    for (const Tally& t : tally) projections.push_back(averaged(t));
    return projections;
}

std::int64_t play_bracket(BracketFormat format, std::span<const std::int64_t> teams, std::span<const double> powers,
                          Rng& rng) {
    return play_out(
        format, teams,
        [&](std::int64_t first, std::int64_t second) {
            return win_probability(power_of(powers, first), power_of(powers, second));
        },
        rng);
}

json::OrderedJson write_season_projection(const SeasonProjection& p) {
    json::OrderedJson out = json::OrderedJson::object();
    out["wins"] = p.wins;
    out["losses"] = p.losses;
    out["conf_wins"] = p.conf_wins;
    out["conf_losses"] = p.conf_losses;
    out["conf_place"] = p.conf_place;
    out["win_counts"] = p.win_counts;
    out["conf_title"] = p.conf_title;
    out["conf_tournament"] = p.conf_tournament;
    out["field"] = p.field;
    out["national_seed"] = p.national_seed;
    out["super_regional"] = p.super_regional;
    out["cws"] = p.cws;
    out["champion"] = p.champion;
    return out;
}

}  // namespace bt
