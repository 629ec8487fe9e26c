#pragma once
// A conference year by year: who won the regular season and the tournament, how many members made
// the national tournament and which of them went furthest. Membership is taken season by season, from
// the conference each season row carries.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/history/season_rows.hpp"

namespace bt::history {

struct ConferenceYear {
    std::int64_t year = 0;
    std::optional<TeamLine> regular;     // first in the standings
    std::optional<TeamLine> tournament;  // the conference tournament champion
    std::uint32_t bids = 0;              // members with a regional or deeper finish
    std::optional<TeamLine> deepest;     // deepest finish, then best RPI rank, then the later row

    bool operator==(const ConferenceYear&) const = default;
};

// One entry per year in which the conference has season rows, newest first. `rows` are every
// history row in load order (program, then year); `champions` maps a year to the conference's
// tournament champion.
std::vector<ConferenceYear> build_conference_years(std::span<const HistoryRow> rows, std::int64_t conference_id,
                                                   const std::map<std::int64_t, std::int64_t>& champions);

}  // namespace bt::history
