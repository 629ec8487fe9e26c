#pragma once
// The careers kept over the closed years (`career_lines`): each player's national career and his
// career at each program he played for, as the records book merges his season lines, and whether any
// of its seasons was valued with his listed position (such a career is valued afresh when it is read).

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"
#include "app/stats/year_lines.hpp"
#include "engine/records/stat_catalogue.hpp"

namespace bt {

struct KeptCareer {
    records::LeaderLine line;
    bool listed = false;
};

// Whose careers: the national ones (id 0) or those at one program.
struct KeptCareerScope {
    std::int64_t id = 0;
    static KeptCareerScope national() { return {0}; }
    static KeptCareerScope program(std::int64_t program_id) { return {program_id}; }
};

// Every kept career of the scope, by player id.
std::vector<KeptCareer> load_kept_careers(db::Connection& connection, KeptCareerScope scope);

// The kept careers of the scope whose counter `column` is at least `minimum`, by player id, each handed to
// `visit` as it is read rather than all held at once; the others are passed over unread.
struct CareerGate {
    std::string_view column;
    std::uint32_t minimum = 0;
};
void for_each_kept_career(db::Connection& connection, KeptCareerScope scope, const CareerGate& gate,
                          const std::function<void(KeptCareer&&)>& visit);

// The kept national careers of these players (those who have one), by player id.
std::vector<KeptCareer> load_national_careers(db::Connection& connection, std::span<const std::int64_t> players);

// Adds a closed year's season lines (in their order) to the kept careers, nationally and at each
// program. Answers the national careers it changed, by player id.
std::vector<KeptCareer> add_year_to_careers(db::Connection& connection, std::span<const YearLine> lines);

}  // namespace bt
