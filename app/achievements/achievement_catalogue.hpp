/*
 * A compile-time table gives each achievement its id and display text. The id is the key shared by
 * the unlock tests, the passes stored in a save and the unlock file. Position in the array sets
 * the order in which lists and fresh unlocks come out, because the code that produces them walks
 * this table. A test whose id has no entry here therefore never shows a result.
 */
#pragma once
// The fixed catalogue of achievements, in the order they are listed and queued.

#include <array>
#include <string_view>

namespace bt {

// The views point at string literals, which live as long as the program, so copying an entry is
// cheap and leaves nothing dangling.
struct CatalogueEntry {
    std::string_view id;
    std::string_view name;
    std::string_view description;
};

// The size is written out, so a new entry means raising 25: one initialiser too many does not
// compile, and one too few leaves an entry with empty text at the end.
inline constexpr std::array<CatalogueEntry, 25> kAchievementCatalogue{{
    {"first_win", "Opening Day", "Win a game"},
    {"game_day_win", "Tambrel", "Win a game you managed on Game Day"},
    {"fifty_wins", "Fifty", "Win 50 games in a season"},
    {"conference_title", "Regular Season Champions", "Win your conference"},
    {"tournament_title", "Tournament Champions", "Win your conference tournament"},
    {"field", "Selection Monday", "Make the national tournament"},
    {"super", "Super", "Reach a Super Regional"},
    {"omaha", "Championship Bound", "Reach the national championship series"},
    {"champion", "National Champions", "Win the national title"},
    {"repeat", "Back-to-Back", "Win consecutive national titles"},
    {"dynasty", "Dynasty", "Win three national titles"},
    {"cinderella", "Cinderella", "Win the national title at a program under 50 prestige when you took over"},
    {"builder", "Program Builder", "Raise a program's prestige 20 points on your watch"},
    {"five_star", "Blue Chip", "Sign a five-star recruit"},
    {"top10_class", "Top Ten Class", "Sign a top-10 class"},
    {"top_class", "Signing Day Kings", "Sign the nation's top class"},
    {"facility_max", "State of the Art", "Build a facility to level 5"},
    {"poy", "Player of the Year", "Coach the national Player of the Year"},
    {"all_american", "All-National", "Coach a first-team national selection"},
    {"exceeded", "Overachiever", "Beat expectations by 15"},
    {"survivor", "Off the Hot Seat", "Go from the hot seat to secure"},
    {"new_job", "Moving Up", "Take a job offer"},
    {"fired", "Pink Slip", "Get fired"},
    {"decade", "Ten Seasons", "Coach ten seasons"},
    {"lifer", "Lifer", "Coach twenty seasons at one program"},
}};

}  // namespace bt
