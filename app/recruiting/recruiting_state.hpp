#pragma once
// The staff panel of the recruiting screen: where the calendar stands, each coach's pitches used and
// allowed this week, the scouting used and allowed, the coverage count, the open roster spots and
// signings of the user's class, and in the signing period the signings the staff recommends, the
// recruits still on the commitment board and the class standing. It only reads.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"
#include "engine/recruiting/class_points.hpp"

namespace bt {

struct StaffPitchRow {
    std::int64_t coach_id = 0;
    std::string name;
    std::string role;             // "head" or "assistant"
    std::uint32_t recruiting = 0;  // held within 0..100
    std::uint32_t used = 0;        // his pitches this week
    std::uint32_t max = 0;         // his weekly allowance
};

struct RecruitingState {
    std::int32_t week = 0;
    std::int64_t wave = 0;
    std::vector<StaffPitchRow> coaches;  // head coach first, then assistants by id
    std::uint32_t scouts_used = 0;       // pitching weeks only
    std::uint32_t scouts_max = 0;
    std::uint32_t coverage = 0;
    std::uint32_t open_slots = 0;  // the roster limit less every rostered player, walk-ons included
    std::vector<std::int64_t> recommended_signings;  // signing week only, in the order chosen
    std::uint32_t signed_count = 0;                  // the user's rostered recruits of this year's class
    std::uint32_t on_board = 0;                      // signing week only
    std::optional<recruiting::ClassStanding> class_standing;  // from the signing week on
};

// "choose a program first" without a chosen program; any failing read is answered, a coach's count
// included.
RecruitingState load_recruiting_state(db::Connection& connection);

json::OrderedJson write_recruiting_state(const RecruitingState& state);

}  // namespace bt
