#pragma once
// The seasons list of a player page: one entry per year and program with his batting and pitching
// totals, his class that year and his value. Closed seasons come from the archive; the season in
// progress is summed from its box lines until it is archived, in the same shape.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/stats/stat_lines.hpp"

namespace bt::history {

struct CareerSeason {
    std::int64_t year = 0;
    std::int64_t program_id = 0;
    std::string school;      // the program's current name
    std::string class_text;  // class_label of the year
    BattingLine batting;
    PitchingLine pitching;
    double fip_base = 0.0;  // innings times the league FIP constant of the year
    double war = 0.0;

    bool operator==(const CareerSeason&) const = default;
};

// The running season's totals of one program.
struct ProgramBatting {
    std::int64_t program_id = 0;
    std::string school;
    BattingLine line;
};
struct ProgramPitching {
    std::int64_t program_id = 0;
    std::string school;
    PitchingLine line;
};

// Whether the list already holds a season of `year` (then that year is archived for him).
bool has_season_of(std::span<const CareerSeason> seasons, std::int64_t year);

// Appends the running season of `year`, one entry per program in ascending program id, each with its
// batting and pitching totals (zeros for the side he did not play); a program's pitching joins its
// batting entry, whose school stays. Nothing is added when the list already holds that year.
void add_running_season(std::vector<CareerSeason>& seasons, std::int64_t year, std::int64_t hs_class,
                        std::vector<ProgramBatting> batting, std::vector<ProgramPitching> pitching);

}  // namespace bt::history
