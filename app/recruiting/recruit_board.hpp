#pragma once
// The recruiting board: one row per recruit of the class as the user's program sees him, where it stands
// among his suitors, what its pitches did, how far he lives from campus and how much the roster needs
// his position; in the signing week also its line on the commitment board. Computed afresh for every
// request; only the user's stars on recruits are stored.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/db/connection.hpp"
#include "app/db/statement.hpp"
#include "app/recruiting/scouting_coverage.hpp"
#include "engine/json/read.hpp"
#include "engine/recruiting/anchor.hpp"
#include "engine/recruiting/commitment/board.hpp"
#include "engine/recruiting/commitment/place_entry.hpp"
#include "engine/recruiting/need.hpp"
#include "engine/recruiting/suitors.hpp"
#include "engine/recruiting/world.hpp"

namespace bt {

struct RecruitRow {
    std::int64_t id = 0;
    std::string first_name;
    std::string last_name;
    Position position = Position::C;
    std::string hometown;
    std::string home_state;
    std::uint8_t stars = 0;
    std::optional<recruiting::RatingRange> ovr;  // scouted range, public window when covered, or nothing
    std::optional<std::string> potential;        // with a report only
    bool scouted = false;
    std::int32_t interest = 0;
    std::uint64_t rank = 0;  // the user's place among his schools (recruiting::suitor_rank), 1 first
    bool pitched_this_week = false;
    std::uint32_t pitches = 0;
    std::int32_t gained = 0;  // a busted pitch gains nothing
    std::uint32_t busts = 0;
    bool favorite = false;
    std::optional<std::string> signed_with;  // his program's school once signed
    bool leading = false;                    // signing week: no open program ahead of the user's
    std::optional<recruiting::PlaceEntry> line;
    std::uint64_t national_rank = 0;
    std::uint64_t position_rank = 0;
    std::int32_t miles = 0;
    std::uint64_t depth = 0;  // the user's rostered players of earlier classes at his position
    double need = 0.0;
    std::optional<std::string> rival;  // the program next to the user's in his suitor order
    std::int32_t margin = 0;           // the user's interest less the rival's
    std::int32_t gap = 0;              // the user's interest less the best of any other program's
};

struct PitchTotal {
    std::uint32_t pitches = 0;
    std::int32_t gained = 0;
    std::uint32_t busts = 0;
};

using PitchTotals = std::unordered_map<std::int64_t, PitchTotal>;

// The program's pitches of the year by recruit; a count out of its field's range is the database error.
PitchTotals load_pitch_totals(db::Connection& connection, std::int64_t year, std::int64_t program_id);

// The class recruits signed with the program, counted by position.
recruiting::PositionCounts signees_by_position(const recruiting::RecruitingWorld& world, std::int64_t program_id);

// What the board reads besides the world, read once for all rows.
struct BoardInputs {
    std::size_t user_index = 0;
    IdSet scouted;
    IdSet pitched_this_week;
    PitchTotals totals;
    IdSet favorites;
    std::optional<recruiting::CommitmentBoard> commitments;  // the signing week's board
    recruiting::OpenPrograms open_programs;                  // its programs with an open slot
    recruiting::PlacePrograms place_programs;                // what a place shows of each program on it
    // The user's standing with each recruit (aligned with the world's recruits), read off the suitors the
    // board was made from; empty when each row works its own out.
    std::vector<recruiting::SuitorStanding> standings;
    std::unordered_map<std::int64_t, std::string> schools;
    std::vector<std::uint64_t> national_ranks;  // aligned with the world's recruits
    std::vector<std::uint64_t> position_ranks;
    IdSet covered;
    recruiting::PositionCounts signees{};  // the user's signed class recruits by position
};

// None without a chosen program, or when the world does not hold it.
std::optional<BoardInputs> load_board_inputs(db::Connection& connection, const recruiting::RecruitingWorld& world);

// The row of the world's recruit at `recruit_index`.
RecruitRow board_row(const recruiting::RecruitingWorld& world, const BoardInputs& inputs, std::size_t recruit_index);

// Every row in the world's recruit order (ascending id); empty without a chosen program.
std::vector<RecruitRow> build_recruit_board(db::Connection& connection, const recruiting::RecruitingWorld& world);
std::vector<RecruitRow> build_recruit_board(db::Connection& connection);

// {"lo", "hi"}.
json::OrderedJson write_rating_range(const recruiting::RatingRange& range);

// The rows' texts are taken over by the answer: a caller that keeps its rows passes a copy.
json::OrderedJson write_recruit_row(RecruitRow row);
json::OrderedJson write_recruit_board(std::vector<RecruitRow> rows);

// Stars or unstars a recruit; starring twice or unstarring an unstarred one changes nothing. An id that
// is no player is refused with "no such recruit"; only a recruit of the year's class is starred ("not a
// recruit in this class" for any other player).
void set_favorite_recruit(db::Connection& connection, std::int64_t recruit_id, bool on);

}  // namespace bt
