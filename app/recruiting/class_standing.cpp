/*
 * Finds where one program's class stands after a given signing wave. Both public queries load the
 * commitments counted so far and rank them against the whole programs table; they differ only in
 * how they treat a class with nothing counted. The results are plain values that the JSON writers
 * at the end turn into objects.
 */
#include "app/recruiting/class_standing.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace bt {

namespace {

// The commitments of `year` made in waves up to `wave` that count for class points.
std::vector<recruiting::RankedCommitment> load_counted_commitments(db::Connection& connection, std::int64_t year,
                                                                   std::int64_t wave) {
    std::vector<recruiting::RankedCommitment> commitments;
    // The wave bound is inclusive: with wave 2, commitments of waves 1 and 2 count and wave 3 does
    // not. Recruits without a national rank are left out, so a class made up only of them counts
    // as empty below.
    for (const auto& row : connection.query(
             "SELECT c.program_id, p.national_rank FROM commitments c JOIN players p ON p.id = c.recruit_id\n"
             "             WHERE c.year = ?1 AND c.wave <= ?2 AND p.national_rank IS NOT NULL",
             year, wave)) {
        const auto [program, national_rank] = row.as<std::int64_t, std::int64_t>();
        commitments.push_back({program, national_rank});
    }
    return commitments;
}

recruiting::ClassStanding rank_among_programs(db::Connection& connection,
                                              const std::vector<recruiting::RankedCommitment>& commitments,
                                              std::int64_t program_id) {
    // School names are loaded along with the ids because the engine breaks equal points by school.
    std::vector<recruiting::ProgramSchool> programs;
    for (const auto& row : connection.query("SELECT id, school FROM programs")) {
        programs.push_back({row.get<std::int64_t>(0), row.get<std::string>(1)});
    }
    return recruiting::class_standing(commitments, programs, program_id);
}

}  // namespace

recruiting::ClassStanding rank_classes_through_wave(db::Connection& connection, std::int64_t year,
                                                    std::optional<std::int64_t> program_id, std::int64_t wave) {
    // This return also guards the dereference of program_id below.
    if (!program_id) return {};
    return rank_among_programs(connection, load_counted_commitments(connection, year, wave), *program_id);
}

recruiting::ClassStanding class_standing_moved_from(db::Connection& connection, std::int64_t year,
                                                    std::optional<std::int64_t> program_id, std::int64_t wave) {
    if (!program_id) return {};
    // The list is kept in a local because it is used twice: for the ranking and for the check for
    // an empty class.
    const auto commitments = load_counted_commitments(connection, year, wave);
    recruiting::ClassStanding standing = rank_among_programs(connection, commitments, *program_id);
    const bool empty = std::none_of(commitments.begin(), commitments.end(),
                                    [&](const recruiting::RankedCommitment& c) { return c.program_id == *program_id; });
    // The ranking places programs without commitments too, so an empty class could come back as,
    // say, 90th; only its rank is cleared, and the points stay as computed.
    if (empty) standing.rank = 0;
    return standing;
}

json::OrderedJson write_class_rank(const recruiting::ClassStanding& standing) {
    json::OrderedJson out = json::OrderedJson::object();
    out["rank"] = standing.rank;
    out["points"] = standing.points;
    return out;
}

void write_class_standing_field(json::OrderedJson& object, std::string_view key,
                                const recruiting::ClassStanding& standing) {
    // Assigning by key replaces the value if the object already holds that key.
    object[std::string(key)] = write_class_rank(standing);
}

}  // namespace bt
