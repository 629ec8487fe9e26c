#pragma once
// A job offer to the user's head coach as Season Review shows it, and the order of the year's offers.

#include <cstdint>
#include <span>
#include <string>

#include "engine/career/departure.hpp"
#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"

namespace bt {

struct JobOffer {
    std::int64_t program_id = 0;
    std::string school;
    std::string nickname;
    std::string conference;     // the abbreviation of the program's conference
    std::int64_t prestige = 0;  // the program's current prestige
    std::int32_t team_ovr = 0;  // from the program list
    std::uint32_t w = 0;        // the program's season of the offer year; 0, 0 and none without one
    std::uint32_t l = 0;
    Finish finish = Finish::None;
    Departure opened = Departure::Fired;  // vacancy_reason of the former coach's outcome
    std::string status;                   // "open", "accepted" or "declined", as stored

    friend bool operator==(const JobOffer&, const JobOffer&) = default;
};

// Highest prestige first, equal prestige by lower program id.
void sort_job_offers(std::span<JobOffer> offers);

// {program_id, school, nickname, conference, prestige, team_ovr, w, l, finish, opened, status}.
json::OrderedJson write_job_offer(const JobOffer& offer);

}  // namespace bt
