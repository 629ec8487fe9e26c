#pragma once
// The ranking of every Mount Rushmore: for a year, each mountain (the nation, every conference,
// every program) gets the careers over by then, scored from their WAR, their award points and their
// teams' finishes on that mountain. Pure: it reads no stored face, so picks and earlier carvings
// change no score.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/awards/rushmore_careers.hpp"
#include "engine/core/scope.hpp"

namespace bt {

// One player's career on one mountain.
struct RushmoreCandidate {
    std::int64_t player_id = 0;
    double war = 0.0;           // his seasons' WAR on this mountain, summed
    double honor_points = 0.0;  // their award points
    double team_points = 0.0;   // their finish points
    std::int64_t first_year = 0;
    std::int64_t last_year = 0;
    std::int64_t last_program_id = 0;  // the program of the season that set last_year
    double score = 0.0;                // 0 to 1
    std::uint32_t seasons = 0;         // his season records on this mountain

    bool operator==(const RushmoreCandidate&) const = default;
};

// Every mountain that has a candidate, in Scope order, with all its candidates (qualified or not):
// score descending by the total order of doubles, then player id ascending.
using RushmoreSelection = std::map<Scope, std::vector<RushmoreCandidate>>;

// Only a qualified candidate is carved automatically: at least 2 seasons and at least kQualifyingWar WAR
// (NaN is not).
inline constexpr double kQualifyingWar = 3.0;
bool is_qualified(const RushmoreCandidate& candidate);

// A national award: player or pitcher of the year 10, freshman 4, All-American by team 6, 4, 3,
// All-Conference 2, gold glove and silver slugger 3; in a conference 4, 2, the same All-American
// and All-Conference points, 1, 1.
double award_points(const RushmoreAward& award);

// A contributor season's finish: regional 2, super 3, cws 5, finals 7, champion 10, else 0.
double finish_points(Finish finish);

// Whether a season counts for year `year`: it is not later, and its player has no later season and
// is either departed or four years past his high-school class.
bool counts_for_year(const RushmoreSeason& season, std::int64_t year, const RushmorePlayers& players);

// The largest positive WAR, award points and finish points of a mountain's candidates (0 when none is
// positive), which its scores measure against.
struct MountainMaxima {
    double war = 0.0;
    double honor = 0.0;
    double team = 0.0;
};
MountainMaxima mountain_maxima(std::span<const RushmoreCandidate> candidates);
// Raises each largest value to the candidate's when his is larger.
void widen_maxima(MountainMaxima& maxima, const RushmoreCandidate& candidate);

// A candidate's score on a mountain with these maxima: 60 % his WAR's share, 30 % his award points', 10 %
// his finish points'.
double mountain_score(const RushmoreCandidate& candidate, const MountainMaxima& maxima);

// The most a candidate whose WAR is at most `war` can score on the mountain.
double mountain_score_ceiling(double war, const MountainMaxima& maxima);

// The ranking order: score descending by the total order of doubles, then player id ascending.
bool ranks_before(const RushmoreCandidate& a, const RushmoreCandidate& b);

// Ranks every mountain for `year` from the seasons (in any order) and the players of one careers load.
RushmoreSelection select_rushmore_faces(std::span<const RushmoreSeason> seasons, std::int64_t year,
                                        const RushmorePlayers& players);

// One mountain's list, as select_rushmore_faces gives it over all the careers; empty without a year.
std::vector<RushmoreCandidate> rank_scope_candidates(const RushmoreCareers& careers, std::optional<std::int64_t> year,
                                                     Scope scope);

}  // namespace bt
