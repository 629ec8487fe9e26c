#pragma once
// The conference order of every conference and the automatic bids of the national field.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/db/connection.hpp"
#include "app/game/bracket_readers.hpp"
#include "engine/postseason/rpi.hpp"
#include "engine/postseason/season_record.hpp"

namespace bt {

// One conference's programs, best first by compare_conference_standing.
struct ConferenceMembers {
    std::int64_t conference_id = 0;
    std::vector<std::int64_t> program_ids;

    friend bool operator==(const ConferenceMembers&, const ConferenceMembers&) = default;
};

// Every conference that has a program, in ascending conference id, its members in conference order.
std::vector<ConferenceMembers> load_conference_members(db::Connection& connection, const SeasonRecords& records,
                                                       const RpiMap& rpi);

// Every conference's champion, in ascending program id: the winner of its deciding tournament
// bracket (its single pool, or the final between its two pools), or without tournament brackets the
// first program of its conference order. None while some conference's deciding bracket is missing
// or undecided.
std::optional<std::vector<std::int64_t>> select_tournament_field(db::Connection& connection, std::int64_t year,
                                                                 std::span<const Bracket> brackets);

}  // namespace bt
