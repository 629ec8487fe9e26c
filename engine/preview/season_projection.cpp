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
constexpr std::size_t kCwsTeams = 8;
constexpr std::uint64_t kFieldOfSixtyFour = 64;
constexpr std::size_t kMostBracketGames = 7;  // a double-elimination bracket's, the longest format

// A team's games against one opponent.
struct Opponent {
    std::size_t team = 0;
    std::uint32_t games = 0;
};

// What every trial shares, built once.
struct League {
    std::size_t teams = 0;
    std::vector<double> powers;
    std::vector<std::uint32_t> scheduled;
    // Every team's opponents in the order first met, team after team: team t's are the entries
    // first_opponent[t] up to first_opponent[t + 1].
    std::vector<Opponent> opponents;
    std::vector<std::size_t> first_opponent;
    std::vector<std::size_t> home_entry;                // per game: the home team's entry for the away team
    std::vector<std::size_t> away_entry;                // and the away team's for the home team
    std::vector<std::vector<std::size_t>> conferences;  // by ascending conference id, members ascending
    std::vector<double> home_win;                       // each open game's chance of a home win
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
    league.home_win.assign(games.size(), 0.0);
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
        if (games[g].result == ProjectionResult::Open) {
            league.home_win[g] = win_probability(league.powers[home], league.powers[away]);
        }
    }
    for (const std::vector<Opponent>& list : met) {
        league.first_opponent.push_back(league.opponents.size());
        league.opponents.insert(league.opponents.end(), list.begin(), list.end());
    }
    league.first_opponent.push_back(league.opponents.size());
    for (std::size_t g = 0; g < games.size(); ++g) {
        league.home_entry.push_back(league.first_opponent[games[g].home] + home_local[g]);
        league.away_entry.push_back(league.first_opponent[games[g].away] + away_local[g]);
    }

    std::map<std::int64_t, std::vector<std::size_t>> by_conference;
    for (std::size_t t = 0; t < teams.size(); ++t) by_conference[teams[t].conference].push_back(t);
    for (auto& [conference, members] : by_conference) league.conferences.push_back(std::move(members));

    for (const std::uint32_t n : league.scheduled) league.most_games = std::max(league.most_games, n);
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
    std::vector<double> weighted_wins;
    std::vector<double> weighted_games;
    std::vector<double> owp;
    std::vector<double> rpi;
    std::vector<std::int64_t> bids;

    void reset(std::size_t teams, std::size_t entries) {
        wins.assign(teams, 0);
        conf_wins.assign(teams, 0);
        conf_losses.assign(teams, 0);
        beaten_by.assign(entries, 0);
        weighted_wins.assign(teams, 0.0);
        weighted_games.assign(teams, 0.0);
        owp.assign(teams, 0.0);
        rpi.assign(teams, 0.0);
        bids.clear();
    }
};

void play_regular_season(const League& league, std::span<const ProjectionGame> games, Trial& trial, Rng& rng) {
    for (std::size_t g = 0; g < games.size(); ++g) {
        const ProjectionGame& game = games[g];
        bool home_won = game.result == ProjectionResult::HomeWon;
        if (game.result == ProjectionResult::Open) home_won = rng_uniform(rng) < league.home_win[g];
        const std::size_t winner = home_won ? game.home : game.away;
        const std::size_t loser = home_won ? game.away : game.home;
        ++trial.wins[winner];
        ++trial.beaten_by[home_won ? league.away_entry[g] : league.home_entry[g]];
        if (game.conference) {
            ++trial.conf_wins[winner];
            ++trial.conf_losses[loser];
        }
        trial.weighted_wins[winner] += kWinWeight;
        trial.weighted_games[winner] += kWinWeight;
        trial.weighted_games[loser] += kLossWeight;
    }
}

double per_game(double sum, std::uint32_t games) { return sum / static_cast<double>(games == 0 ? 1 : games); }

// The RPI of every team from this trial's outcomes.
void rate_teams(const League& league, Trial& trial) {
    for (std::size_t t = 0; t < league.teams; ++t) {
        double sum = 0.0;
        for (std::size_t e = league.first_opponent[t]; e < league.first_opponent[t + 1]; ++e) {
            const Opponent& o = league.opponents[e];
            // The opponent's winning percentage without its games against this team.
            const std::uint32_t rest = league.scheduled[o.team] - o.games;
            const double percentage =
                rest == 0 ? 0.0
                          : static_cast<double>(trial.wins[o.team] - trial.beaten_by[e]) / static_cast<double>(rest);
            sum += static_cast<double>(o.games) * percentage;
        }
        trial.owp[t] = per_game(sum, league.scheduled[t]);
    }
    for (std::size_t t = 0; t < league.teams; ++t) {
        double sum = 0.0;
        for (std::size_t e = league.first_opponent[t]; e < league.first_opponent[t + 1]; ++e) {
            sum += static_cast<double>(league.opponents[e].games) * trial.owp[league.opponents[e].team];
        }
        const double oowp = per_game(sum, league.scheduled[t]);
        const double wp = trial.weighted_games[t] > 0.0 ? trial.weighted_wins[t] / trial.weighted_games[t] : 0.0;
        trial.rpi[t] = kRpiOwn * wp + kRpiOpponents * trial.owp[t] + kRpiOpponentsOpponents * oowp;
    }
}

std::int64_t as_id(std::size_t team) { return static_cast<std::int64_t>(team); }
std::size_t as_team(std::int64_t id) { return static_cast<std::size_t>(id); }

void play_conferences(const League& league, const Rules& rules, Trial& trial, std::vector<Tally>& tally, Rng& rng) {
    std::vector<std::pair<StandingKeys, std::int64_t>> order;
    std::vector<std::int64_t> members;
    for (const std::vector<std::size_t>& conference : league.conferences) {
        order.clear();
        for (const std::size_t t : conference) {
            const SeasonRecord record{static_cast<std::int32_t>(trial.wins[t]),
                                      static_cast<std::int32_t>(league.scheduled[t] - trial.wins[t]),
                                      static_cast<std::int32_t>(trial.conf_wins[t]),
                                      static_cast<std::int32_t>(trial.conf_losses[t])};
            order.emplace_back(conference_standing_keys(record, trial.rpi[t]), as_id(t));
        }
        std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
            return standing_keys_before(a.first, a.second, b.first, b.second);
        });

        members.clear();
        for (std::size_t place = 0; place < order.size(); ++place) {
            Tally& team = tally[as_team(order[place].second)];
            team.conf_place += place + 1;
            if (order[place].first[0] == order.front().first[0]) ++team.conf_title;
            members.push_back(order[place].second);
        }

        const std::uint8_t size_class = conference_tournament_class(rules.conference_tournaments, members.size());
        const auto pools = conference_tournament_pools(size_class, members);
        std::int64_t champion = members.front();
        if (pools.size() == 1) {
            champion = play_bracket(BracketFormat::DoubleElim, pools[0], league.powers, rng);
        } else if (pools.size() == 2) {
            const std::int64_t first = play_bracket(BracketFormat::DoubleElim, pools[0], league.powers, rng);
            const std::int64_t second = play_bracket(BracketFormat::DoubleElim, pools[1], league.powers, rng);
            const std::array<std::int64_t, 2> final_pair{first, second};
            champion = play_bracket(BracketFormat::Single, final_pair, league.powers, rng);
        }
        if (size_class != 0) ++tally[as_team(champion)].conf_tournament;
        if (rules.automatic_bids) trial.bids.push_back(champion);
    }
}

void play_national_tournament(const League& league, const Rules& rules, const Trial& trial, std::vector<Tally>& tally,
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
            winners.push_back(play_bracket(bracket.format, bracket.teams, league.powers, rng));
        }
        round = std::move(winners);
    }
    ++tally[as_team(play_bracket(BracketFormat::Series, round, league.powers, rng))].champion;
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

double power_of(std::span<const double> powers, std::int64_t team) {
    if (team < 0 || static_cast<std::size_t>(team) >= powers.size()) fatal("index out of range");
    return powers[static_cast<std::size_t>(team)];
}

}  // namespace

std::vector<SeasonProjection> project_season(std::span<const ProjectionTeam> teams,
                                             std::span<const ProjectionGame> games, const Rules& rules, Rng& rng) {
    const League league = prepare(teams, games);
    std::vector<Tally> tally(teams.size());
    for (Tally& t : tally) t.win_counts.assign(static_cast<std::size_t>(league.most_games) + 1, 0);

    Trial trial;
    for (std::uint32_t i = 0; i < kProjectionTrials; ++i) {
        trial.reset(teams.size(), league.opponents.size());
        play_regular_season(league, games, trial, rng);
        rate_teams(league, trial);
        play_conferences(league, rules, trial, tally, rng);
        play_national_tournament(league, rules, trial, tally, rng);
        add_trial(league, trial, tally);
    }

    std::vector<SeasonProjection> projections;
    projections.reserve(tally.size());
    for (const Tally& t : tally) projections.push_back(averaged(t));
    return projections;
}

std::int64_t play_bracket(BracketFormat format, std::span<const std::int64_t> teams, std::span<const double> powers,
                          Rng& rng) {
    std::vector<BracketGame> played;
    played.reserve(kMostBracketGames);
    for (;;) {
        const NextStep step = bracket_next_games(format, teams, played);
        if (const auto* champion = std::get_if<NextStep::Champion>(&step.value)) return champion->program_id;
        const auto* next = std::get_if<NextStep::Games>(&step.value);
        if (next == nullptr) fatal("a bracket game was left unplayed");
        for (const Pairing& game : next->pairings) {
            const double p = win_probability(power_of(powers, game.home_id), power_of(powers, game.away_id));
            const bool first_won = rng_uniform(rng) < p;
            played.push_back(BracketGame{game.slot, first_won ? game.home_id : game.away_id,
                                         first_won ? game.away_id : game.home_id});
        }
    }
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
