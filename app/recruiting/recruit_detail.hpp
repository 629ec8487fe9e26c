#pragma once
// One recruit's page: his board row, how he bats and throws, his ratings as far as the user's report shows
// them, the ten programs he favours most with the parts of his interest in each, the same for the user's
// program when it is not among them, and the user's pitches to him this year. It only reads.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/recruiting/recruit_board.hpp"
#include "engine/json/read.hpp"
#include "engine/recruiting/interest.hpp"

namespace bt {

struct SuitorEntry {
    std::int64_t program_id = 0;
    std::string school;
    std::uint64_t rank = 0;  // the program's place in the list of his schools, 1 first
    recruiting::InterestParts parts;
    std::int32_t pitches = 0;  // the year's pitch gains of the pair
    std::int32_t total = 0;    // his interest in the program
};

struct PitchLogEntry {
    std::int32_t week = 0;
    std::string coach;
    std::int32_t gain = 0;  // as stored, busted or not
    bool busted = false;
};

struct RecruitDetail {
    RecruitRow recruit;
    std::string bats;
    std::string throws;
    std::optional<std::vector<recruiting::RatingRange>> ratings;  // scouted only
    std::vector<SuitorEntry> top;                                 // at most ten, best first
    std::optional<SuitorEntry> mine;                              // the user's program when it is not in `top`
    std::vector<PitchLogEntry> pitches;
};

// How many suitors the page lists.
inline constexpr std::size_t kTopSuitors = 10;

SuitorEntry build_suitor_entry(const recruiting::RecruitingWorld& world, std::size_t recruit_index,
                               std::size_t program_index, std::uint64_t rank);

// The entry with the program's rank as the board shows it (recruiting::suitor_rank).
SuitorEntry my_suitor_entry(const recruiting::RecruitingWorld& world, std::size_t recruit_index,
                            std::size_t program_index);

// The program's pitches to the recruit in `year`, by week; none without a program.
std::vector<PitchLogEntry> load_pitch_log(db::Connection& connection, std::int64_t year, std::int64_t recruit_id,
                                          std::optional<std::int64_t> program_id);

// "not a recruit in this class" for an id outside the class, and for every id without a chosen program.
RecruitDetail load_recruit_detail(db::Connection& connection, std::int64_t recruit_id);

json::OrderedJson write_recruit_detail(const RecruitDetail& detail);

}  // namespace bt
