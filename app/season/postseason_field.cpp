/*
 * Groups programs by conference, orders the groups by standing, and works out which program each
 * conference sends to the national field. Both public functions start from load_conference_groups,
 * which gives id order only. load_conference_members then sorts every group, while
 * select_tournament_field sorts just those without a tournament, since a bracket champion settles
 * the others. The brackets are passed in already loaded, so the champions seen here are those of
 * the caller's last load.
 */
#include "app/season/postseason_field.hpp"

#include <algorithm>

#include "app/season/season_records.hpp"
#include "engine/postseason/conference_order.hpp"

namespace bt {
namespace {

// A conference bracket's number is the conference id times ten plus the pool: 31 and 32 are the
// pools of conference 3, and 30 is the final between them.
std::int64_t pool_of(const Bracket& b) { return b.number % 10; }

struct Tournament {
    bool held = false;                     // the conference has tournament brackets
    std::optional<std::int64_t> champion;  // none while its deciding bracket is missing or undecided
};

// The deciding bracket is the single pool, or else the final between the two pools.
Tournament conference_tournament(std::int64_t conference_id, std::span<const Bracket> brackets) {
    std::vector<const Bracket*> tournament;
    for (const Bracket& b : brackets) {
        if (b.stage == "conference" && b.number / 10 == conference_id) tournament.push_back(&b);
    }
    // No tournament must stay distinct from an undecided one: the first falls back to the
    // standings, the second holds up the whole field.
    if (tournament.empty()) return Tournament{};
    const auto pools =
        std::count_if(tournament.begin(), tournament.end(), [](const Bracket* b) { return pool_of(*b) != 0; });
    // With 31 alone the count is 1 and bracket 31 decides. With 31 and 32 it is 2, so bracket 30
    // decides, and the search below finds nothing until that final is created.
    const std::int64_t deciding_pool = pools == 1 ? 1 : 0;
    const auto deciding = std::find_if(tournament.begin(), tournament.end(),
                                       [&](const Bracket* b) { return pool_of(*b) == deciding_pool; });
    if (deciding == tournament.end()) return Tournament{true, std::nullopt};
    return Tournament{true, (*deciding)->champion_id};
}

// Every conference that has a program, its members in id order.
std::vector<ConferenceMembers> load_conference_groups(db::Connection& connection) {
    std::vector<ConferenceMembers> conferences;
    // The loop compares a row with the last group only, so ordering by conference_id is what keeps
    // a conference from being split into several groups.
    db::Statement stmt = connection.cached("SELECT conference_id, id FROM programs ORDER BY conference_id, id");
    while (stmt.step()) {
        const auto [conference_id, program_id] = stmt.as<std::int64_t, std::int64_t>();
        if (conferences.empty() || conferences.back().conference_id != conference_id) {
            conferences.push_back(ConferenceMembers{conference_id, {}});
        }
        conferences.back().program_ids.push_back(program_id);
    }
    return conferences;
}

void sort_conference(ConferenceMembers& conference, const SeasonRecords& records, const RpiMap& rpi) {
    std::sort(conference.program_ids.begin(), conference.program_ids.end(),
              [&](std::int64_t a, std::int64_t b) { return compare_conference_standing(records, rpi, a, b); });
}

}  // namespace

std::vector<ConferenceMembers> load_conference_members(db::Connection& connection, const SeasonRecords& records,
                                                       const RpiMap& rpi) {
    std::vector<ConferenceMembers> conferences = load_conference_groups(connection);
    for (ConferenceMembers& c : conferences) sort_conference(c, records, rpi);
    return conferences;
}

std::optional<std::vector<std::int64_t>> select_tournament_field(db::Connection& connection, std::int64_t year,
                                                                 std::span<const Bracket> brackets) {
    // The tournaments are looked at first: while one is undecided the records are not needed.
    std::vector<ConferenceMembers> conferences = load_conference_groups(connection);
    std::vector<std::int64_t> bids;
    std::vector<ConferenceMembers*> without_tournament;
    for (ConferenceMembers& conference : conferences) {
        const Tournament tournament = conference_tournament(conference.conference_id, brackets);
        if (!tournament.held) {
            without_tournament.push_back(&conference);
        } else if (!tournament.champion) {
            return std::nullopt;
        } else {
            bids.push_back(*tournament.champion);
        }
    }
    if (!without_tournament.empty()) {
        const SeasonResults season = load_season_records(connection, year);
        const RpiMap rpi = compute_rpi(season.results);
        for (ConferenceMembers* conference : without_tournament) {
            sort_conference(*conference, season.records, rpi);
            // front() needs a non-empty group, which holds because load_conference_groups opens
            // one only for a program it then adds.
            bids.push_back(conference->program_ids.front());
        }
    }
    std::sort(bids.begin(), bids.end());
    return bids;
}

}  // namespace bt
