/*
 * Gives access to the naming texts by index and supplies the default naming. The index lets other
 * code walk kNamingKeys and the texts together in one loop.
 */
#include "engine/universe/universe.hpp"

namespace bt {
namespace {

// `N` is Naming or const Naming, so one switch serves both overloads. The cases follow the order
// of kNamingKeys: index 4 is "finals" there and naming.finals here; reordering either side alone
// would swap texts between keys.
template <typename N>
auto& text_at(N& naming, std::size_t index) {
    switch (index) {
    case 0: return naming.playoff;
    case 1: return naming.series;
    case 2: return naming.series_short;
    case 3: return naming.series_trip;
    case 4: return naming.finals;
    case 5: return naming.player_of_year;
    case 6: return naming.pitcher_of_year;
    case 7: return naming.freshman_of_year;
    case 8: return naming.coach_of_year;
    case 9: return naming.all_american;
    case 10: return naming.all_conference;
    case 11: return naming.gold_glove;
    // Index 12 and anything above it.
    default: return naming.silver_slugger;
    }
}

}  // namespace

std::string& naming_text(Naming& naming, std::size_t index) { return text_at(naming, index); }
const std::string& naming_text(const Naming& naming, std::size_t index) { return text_at(naming, index); }

Naming default_naming() {
    return Naming{
        .playoff = "National Tournament",
        .series = "Championship Series",
        .series_short = "Championship Series",
        .series_trip = "Championship Series",
        .finals = "National Finals",
        .player_of_year = "Player of the Year",
        .pitcher_of_year = "Pitcher of the Year",
        .freshman_of_year = "Freshman of the Year",
        .coach_of_year = "Coach of the Year",
        .all_american = "All-National",
        .all_conference = "All-Conference",
        .gold_glove = "Fielding Award",
        .silver_slugger = "Hitting Award",
    };
}

}  // namespace bt
