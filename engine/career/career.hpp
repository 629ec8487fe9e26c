#pragma once
// The whole head-coaching career of the user's coach: every evaluated season, the career cut into
// stops (one per uninterrupted stint at a program), the offers he turned down, his reputation and his
// coach points.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/career/coach_points.hpp"
#include "engine/career/departure.hpp"
#include "engine/career/verdict.hpp"
#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"

namespace bt {

// One evaluation joined with its program's season row.
struct CareerSeason {
    std::int64_t year = 0;
    std::int64_t program_id = 0;
    std::string school;
    std::uint32_t w = 0;
    std::uint32_t l = 0;
    Finish finish = Finish::None;  // an unreadable stored finish is passed as none
    std::optional<std::int64_t> rpi;
    double expectation = 0;
    double score = 0;
    double grade = 0;
    Verdict verdict = Verdict::Met;  // verdict_of_grade(grade)
    std::int32_t security = 0;
    bool fired = false;  // the stored outcome is exactly "fired"

    friend bool operator==(const CareerSeason&, const CareerSeason&) = default;
};

struct CareerStop {
    std::int64_t program_id = 0;
    std::string school;
    std::int64_t first = 0;
    std::optional<std::int64_t> last;  // none for the stint at the user's current program
    std::uint32_t w = 0;
    std::uint32_t l = 0;
    std::uint32_t titles = 0;       // champion
    std::uint32_t omaha = 0;        // cws, finals or champion
    std::uint32_t tournaments = 0;  // regional or deeper
    std::int64_t prestige_start = 0;
    std::int64_t prestige_end = 0;
    std::optional<Departure> ended;  // fired or left; none for the current stint

    friend bool operator==(const CareerStop&, const CareerStop&) = default;
};

struct TurnedDownOffer {
    std::int64_t year = 0;
    std::int64_t program_id = 0;
    std::string school;
    std::int64_t prestige = 0;  // the program's current prestige

    friend bool operator==(const TurnedDownOffer&, const TurnedDownOffer&) = default;
};

struct CoachingCareer {
    std::string name;
    std::vector<CareerSeason> seasons;  // newest first
    std::vector<CareerStop> stops;      // newest first
    std::vector<TurnedDownOffer> turned_down;
    double reputation = 0;
    bool firing = true;
    CoachPoints coach;

    friend bool operator==(const CoachingCareer&, const CoachingCareer&) = default;
};

// A program's prestige before and after one season.
struct SeasonPrestige {
    std::int64_t before = 0;
    std::int64_t after = 0;
};

// (program id, year) -> that season's prestige, for every season row of the save.
using SeasonPrestigeMap = std::map<std::pair<std::int64_t, std::int64_t>, SeasonPrestige>;

// The user's current program as a stop without a season yet.
struct CurrentStint {
    std::int64_t program_id = 0;
    std::string school;
    std::int64_t prestige = 0;  // the program's current prestige
    std::int64_t first = 0;     // the coach's hired year, or the current year when the save has none
};

// The stops, newest first, from the seasons (newest first). Walking from the oldest, a season extends
// the newest stop when it is at the same program and exactly one year after its last season, else it
// starts a stop; a fired season ends its stop with fired. Then the newest stop, when it is at the
// current program, is the running stint (no last season, not ended); every other stop not ended has
// left; and when the newest stop is elsewhere (or there is none) a stop without seasons is added for
// the current program. A season missing from the prestige map keeps the stop's prestige as it was.
std::vector<CareerStop> build_career_stops(std::span<const CareerSeason> seasons_newest_first,
                                           const SeasonPrestigeMap& prestige, const CurrentStint& current);

// Newest year first, then highest prestige, then lower program id. Stable.
void sort_turned_down(std::span<TurnedDownOffer> offers);

// {name, seasons, stops, turned_down, reputation, firing, coach}.
json::OrderedJson write_coaching_career(const CoachingCareer& career);

}  // namespace bt
