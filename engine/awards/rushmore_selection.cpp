/*
 * Ranks finished careers on the national, conference and program mountains. counts_for_year picks
 * the eligible seasons, and select_from groups them by player, adds each season to three
 * mountains' tallies and collects the candidates per mountain. score_mountain runs last, since a
 * score is measured against the largest sums on the mountain, which are known only when its list
 * is complete. rank_scope_candidates sends one mountain's seasons down the same path, so its list
 * matches the one in the full selection.
 */
#include "engine/awards/rushmore_selection.hpp"

#include <algorithm>
#include <compare>
#include <limits>
#include <tuple>
#include <utility>

namespace bt {
namespace {

constexpr double kWarWeight = 0.6;
constexpr double kHonorWeight = 0.3;
constexpr double kTeamWeight = 0.1;
constexpr double kConferenceFirstPoint = 1.0;
constexpr std::int64_t kSeasonsToFinish = 4;  // a class is through college four years after high school

struct Tally {
    Scope mountain;
    RushmoreCandidate candidate;
};

// Finds the current player's tally for a mountain or starts one with no season counted yet. The
// reference points into the vector and holds only until the next call, which may push_back and
// reallocate.
RushmoreCandidate& tally_of(std::vector<Tally>& tallies, Scope mountain, const RushmoreSeason& season) {
    for (Tally& t : tallies) {
        if (t.mountain == mountain) return t.candidate;
    }
    RushmoreCandidate fresh;
    fresh.player_id = season.player_id;
    fresh.first_year = season.year;
    fresh.last_year = season.year;
    fresh.last_program_id = season.program_id;
    tallies.push_back({mountain, fresh});
    return tallies.back().candidate;
}

void add_season(RushmoreCandidate& c, const RushmoreSeason& season, double honor, double team) {
    // Stops at the maximum instead of wrapping to 0, which would make a qualified career look
    // unqualified.
    if (c.seasons < std::numeric_limits<std::uint32_t>::max()) ++c.seasons;
    c.war += season.war;
    c.honor_points += honor;
    c.team_points += team;
    c.first_year = std::min(c.first_year, season.year);
    // With >=, the season added later wins within a year. select_from sorts by year and then
    // program id, so of two programs in one year the larger id becomes last_program_id.
    if (season.year >= c.last_year) {
        c.last_year = season.year;
        c.last_program_id = season.program_id;
    }
}

double honor_value(const RushmoreSeason& season) {
    double points = 0.0;
    for (const RushmoreAward& award : season.awards) points += award_points(award);
    return points;
}

double team_value(const RushmoreSeason& season) {
    // Awards count whatever the playing time, but a team's finish and first place need a
    // contributor season.
    if (!season.contributor) return 0.0;
    return finish_points(season.finish) + (season.conference_first ? kConferenceFirstPoint : 0.0);
}

// NaN, negatives and -0.0 all count as 0.
double positive_part(double value) { return value > 0.0 ? value : 0.0; }

// The value's share of the mountain's largest, weighted. A value equal to the largest has the whole
// share, so an infinite sum scores as the best rather than as NaN.
double weighted_share(double value, double largest, double weight) {
    // With a largest of 0 nobody has a positive value, and 0 / 0 would give NaN.
    if (!(largest > 0.0)) return 0.0;
    const double v = positive_part(value);
    // Infinity divided by itself is NaN, hence the equality test; a finite value against an
    // infinite largest gets 0.
    const double ratio = v == largest ? 1.0 : v / largest;
    return ratio * weight;
}

void score_mountain(std::vector<RushmoreCandidate>& list) {
    const MountainMaxima maxima = mountain_maxima(list);
    for (RushmoreCandidate& c : list) c.score = mountain_score(c, maxima);
    std::sort(list.begin(), list.end(), ranks_before);
}

RushmoreSelection select_from(std::vector<const RushmoreSeason*> eligible) {
    // Puts a player's seasons side by side for the loop below and fixes the order in which the
    // doubles are added, since floating-point sums can depend on it. Being stable, the sort leaves
    // records with equal keys in input order.
    std::stable_sort(eligible.begin(), eligible.end(), [](const RushmoreSeason* a, const RushmoreSeason* b) {
        return std::tie(a->player_id, a->year, a->program_id) < std::tie(b->player_id, b->year, b->program_id);
    });
    RushmoreSelection selection;
    std::vector<Tally> tallies;
    for (std::size_t i = 0; i < eligible.size();) {
        const std::int64_t player_id = eligible[i]->player_id;
        tallies.clear();
        // The inner loop advances i, so the outer loop handles one player per turn.
        for (; i < eligible.size() && eligible[i]->player_id == player_id; ++i) {
            const RushmoreSeason& season = *eligible[i];
            const double honor = honor_value(season);
            const double team = team_value(season);
            for (const Scope mountain :
                 {Scope::national(), Scope::conference(season.conference_id), Scope::program(season.program_id)}) {
                add_season(tally_of(tallies, mountain, season), season, honor, team);
            }
        }
        // A player with two programs in one conference yields one national and one conference
        // candidate but two program candidates, each with its own part of the sums.
        for (const Tally& t : tallies) selection[t.mountain].push_back(t.candidate);
    }
    for (auto& [mountain, list] : selection) score_mountain(list);
    return selection;
}

bool is_on_mountain(const RushmoreSeason& season, Scope scope) {
    switch (scope.kind) {
    case ScopeKind::National: return true;
    case ScopeKind::Conference: return season.conference_id == scope.id;
    case ScopeKind::Program: return season.program_id == scope.id;
    }
    return false;
}

}  // namespace

MountainMaxima mountain_maxima(std::span<const RushmoreCandidate> candidates) {
    MountainMaxima maxima;
    for (const RushmoreCandidate& c : candidates) widen_maxima(maxima, c);
    return maxima;
}

void widen_maxima(MountainMaxima& maxima, const RushmoreCandidate& c) {
    // Starting from 0 and comparing with > keeps negative and NaN values out of the maxima.
    if (c.war > maxima.war) maxima.war = c.war;
    if (c.honor_points > maxima.honor) maxima.honor = c.honor_points;
    if (c.team_points > maxima.team) maxima.team = c.team_points;
}

// For example, 6 WAR against a largest of 12 gives 0.3, 10 award points against 10 give 0.3 and 2
// finish points against 8 give 0.025, a score of 0.625.
double mountain_score(const RushmoreCandidate& c, const MountainMaxima& maxima) {
    const double w = weighted_share(c.war, maxima.war, kWarWeight);
    const double h = weighted_share(c.honor_points, maxima.honor, kHonorWeight);
    const double t = weighted_share(c.team_points, maxima.team, kTeamWeight);
    return (w + h) + t;
}

// Grants the full share for honours and finishes, or nothing where the maximum is 0 and nobody can
// score. The terms are added in the same order as in mountain_score, so that both round alike.
double mountain_score_ceiling(double war, const MountainMaxima& maxima) {
    const double w = weighted_share(war, maxima.war, kWarWeight);
    const double h = maxima.honor > 0.0 ? kHonorWeight : 0.0;
    const double t = maxima.team > 0.0 ? kTeamWeight : 0.0;
    return (w + h) + t;
}

bool ranks_before(const RushmoreCandidate& a, const RushmoreCandidate& b) {
    // The total order of doubles with the id as tie-break leaves no tie between different players,
    // so the unstable std::sort still gives one definite order.
    if (const auto order = std::strong_order(b.score, a.score); order != 0) return order < 0;
    return a.player_id < b.player_id;
}

bool is_qualified(const RushmoreCandidate& candidate) {
    // The comparison is false for a NaN WAR, so no separate test is needed. Two seasons with
    // exactly 3.0 WAR pass.
    return candidate.seasons >= 2 && candidate.war >= kQualifyingWar;
}

double award_points(const RushmoreAward& award) {
    switch (award.kind) {
    case AwardKind::PlayerOfYear:
    case AwardKind::PitcherOfYear: return award.national ? 10.0 : 4.0;
    case AwardKind::FreshmanOfYear: return award.national ? 4.0 : 2.0;
    // The national flag plays no part here, and a team other than 1 or 2 earns 3.
    case AwardKind::AllAmerican: return award.team == 1 ? 6.0 : award.team == 2 ? 4.0 : 3.0;
    case AwardKind::AllConference: return 2.0;
    case AwardKind::GoldGlove:
    case AwardKind::SilverSlugger: return award.national ? 3.0 : 1.0;
    }
    return 0.0;
}

double finish_points(Finish finish) {
    switch (finish) {
    case Finish::Regional: return 2.0;
    case Finish::Super: return 3.0;
    case Finish::Cws: return 5.0;
    case Finish::Finals: return 7.0;
    case Finish::Champion: return 10.0;
    default: return 0.0;
    }
}

bool counts_for_year(const RushmoreSeason& season, std::int64_t year, const RushmorePlayers& players) {
    if (season.year > year) return false;
    const auto player = players.find(season.player_id);
    if (player == players.end()) return false;
    const RushmorePlayer& p = player->second;
    // One later season rules out the whole career, not just that season: for 2022, a player with
    // seasons in 2021 and 2023 has neither counted.
    if (p.last_year > year) return false;
    // hs_class <= year - 4, where year - 4 would fall below the 64-bit range only for classes above it.
    const bool class_is_through =
        year >= std::numeric_limits<std::int64_t>::min() + kSeasonsToFinish && p.hs_class <= year - kSeasonsToFinish;
    // A class of 2018 is through from 2022 on, as 2018 <= 2022 - 4; a departed player need not
    // wait for that.
    return class_is_through || p.departed;
}

RushmoreSelection select_rushmore_faces(std::span<const RushmoreSeason> seasons, std::int64_t year,
                                        const RushmorePlayers& players) {
    std::vector<const RushmoreSeason*> eligible;
    for (const RushmoreSeason& season : seasons) {
        if (counts_for_year(season, year, players)) eligible.push_back(&season);
    }
    return select_from(std::move(eligible));
}

std::vector<RushmoreCandidate> rank_scope_candidates(const RushmoreCareers& careers, std::optional<std::int64_t> year,
                                                     Scope scope) {
    if (!year) return {};
    // select_from keys the nation by Scope::national(), so the lookup below must use the same
    // value.
    if (scope.kind == ScopeKind::National) scope = Scope::national();  // the nation's id plays no part
    std::vector<const RushmoreSeason*> eligible;
    for (const RushmoreSeason& season : careers.seasons) {
        // Seasons off this mountain cannot affect its sums or maxima, so they are dropped early.
        // Those kept also open tallies on other mountains, which may be incomplete and are
        // ignored.
        if (is_on_mountain(season, scope) && counts_for_year(season, *year, careers.players)) {
            eligible.push_back(&season);
        }
    }
    RushmoreSelection selection = select_from(std::move(eligible));
    const auto found = selection.find(scope);
    if (found == selection.end()) return {};
    return std::move(found->second);
}

}  // namespace bt
