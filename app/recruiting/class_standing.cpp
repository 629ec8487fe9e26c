#include "app/recruiting/class_standing.hpp"

#include <string>
#include <vector>

namespace bt {

recruiting::ClassStanding rank_classes_through_wave(db::Connection& connection, std::int64_t year,
                                                    std::optional<std::int64_t> program_id, std::int64_t wave) {
    if (!program_id) return {};
    std::vector<recruiting::RankedCommitment> commitments;
    for (const auto& row : connection.query(
             "SELECT c.program_id, p.national_rank FROM commitments c JOIN players p ON p.id = c.recruit_id\n"
             "             WHERE c.year = ?1 AND c.wave <= ?2 AND p.national_rank IS NOT NULL",
             year, wave)) {
        const auto [program, national_rank] = row.as<std::int64_t, std::int64_t>();
        commitments.push_back({program, national_rank});
    }
    std::vector<recruiting::ProgramSchool> programs;
    for (const auto& row : connection.query("SELECT id, school FROM programs")) {
        programs.push_back({row.get<std::int64_t>(0), row.get<std::string>(1)});
    }
    return recruiting::class_standing(commitments, programs, program_id);
}

json::OrderedJson write_class_rank(const recruiting::ClassStanding& standing) {
    json::OrderedJson out = json::OrderedJson::object();
    out["rank"] = standing.rank;
    out["points"] = standing.points;
    return out;
}

void write_class_standing_field(json::OrderedJson& object, std::string_view key,
                                const recruiting::ClassStanding& standing) {
    object[std::string(key)] = write_class_rank(standing);
}

}  // namespace bt
