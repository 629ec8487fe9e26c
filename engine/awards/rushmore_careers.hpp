#pragma once
// The careers every Mount Rushmore is ranked from: each season a rostered or departed player played
// for a program, with its WAR, the awards he won in it, how far the program went and whether it
// finished first in its conference, and per player what decides whether his career is over. The
// application layer reads the rows; the rules that join them are here.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/awards/award_kind.hpp"
#include "engine/core/enums.hpp"

namespace bt {

struct RushmoreAward {
    bool national = false;  // the award row has no conference
    AwardKind kind = AwardKind::PlayerOfYear;
    std::uint8_t team = 1;

    bool operator==(const RushmoreAward&) const = default;
};

struct RushmoreSeason {
    std::vector<RushmoreAward> awards;  // his awards for that program and year, in award row order
    std::int64_t player_id = 0;
    std::int64_t year = 0;
    std::int64_t program_id = 0;
    std::int64_t conference_id = 0;  // the program's conference in that season
    double war = 0.0;
    bool contributor = false;  // at least 100 plate appearances or 45 outs pitched for the program
    bool conference_first = false;
    Finish finish = Finish::None;

    bool operator==(const RushmoreSeason&) const = default;
};

struct RushmorePlayer {
    std::int64_t hs_class = 0;
    bool departed = false;
    // The latest year among his loaded seasons; the smallest 64-bit integer while he has none.
    std::int64_t last_year = std::numeric_limits<std::int64_t>::min();

    bool operator==(const RushmorePlayer&) const = default;
};

using RushmorePlayers = std::map<std::int64_t, RushmorePlayer>;

struct RushmoreCareers {
    std::vector<RushmoreSeason> seasons;
    RushmorePlayers players;
};

// A program's closed season as the careers see it.
struct SeasonFinishEntry {
    Finish finish = Finish::None;
    bool conference_first = false;
    std::int64_t conference_id = 0;
};

// Keyed by (program id, year).
using SeasonFinishTable = std::map<std::pair<std::int64_t, std::int64_t>, SeasonFinishEntry>;

// Keyed by (player id, year, program id); each list in award row order.
using RushmoreAwardTable = std::map<std::tuple<std::int64_t, std::int64_t, std::int64_t>, std::vector<RushmoreAward>>;

// One player's totals with one program in one year, as far as the careers need them.
struct RushmoreSeasonTotal {
    std::int64_t player_id = 0;
    std::int64_t program_id = 0;
    std::int64_t year = 0;
    std::uint32_t pa = 0;    // plate appearances
    std::uint32_t outs = 0;  // outs pitched
};

// At least 100 plate appearances or at least 45 outs pitched.
bool is_contributor(std::uint32_t pa, std::uint32_t outs);

// A season row's entry: a finish text that names no finish reads as none, and a conference rank of
// 1 is first place (no rank is not).
SeasonFinishEntry season_finish_entry(std::string_view finish_text, std::optional<std::int64_t> conf_rank,
                                      std::int64_t conference_id);

// Adds an award row to its season's list; a kind text that names no kind is skipped.
void add_rushmore_award(RushmoreAwardTable& awards, std::int64_t player_id, std::int64_t year, std::int64_t program_id,
                        std::string_view kind_text, bool national, std::uint8_t team);

// The careers from the season totals, in their order: a total without a finish entry for its program
// and year, or whose player is not in `players`, is left out. For each kept total `war_of` is asked
// its WAR (with its index in `totals`), the player's last year is raised to it, and its awards are
// taken from `awards` (so a list serves one season only).
RushmoreCareers assemble_rushmore_careers(std::span<const RushmoreSeasonTotal> totals, RushmorePlayers players,
                                          const SeasonFinishTable& finishes, RushmoreAwardTable awards,
                                          const std::function<double(std::size_t)>& war_of);

}  // namespace bt
