/*
 * Builds the class ranking in stages: load the world, rank its recruits nationally, group the
 * signees by program, make one row per program, sort the rows, then number them. Recruits are
 * passed between the stages as indices into the world's recruit list, so the groups and the
 * national ranks must come from the same unchanged world. Numbering goes by position alone and
 * therefore has to follow the sort.
 */
#include "app/recruiting/class_rankings.hpp"

#include <algorithm>
#include <compare>

#include "app/db/id_name_map.hpp"
#include "app/recruiting/world_loader.hpp"
#include "engine/core/rounding.hpp"
#include "engine/json/write.hpp"
#include "engine/recruiting/class_points.hpp"
#include "engine/recruiting/ranking.hpp"

namespace bt {

SigneesByProgram signees_by_program(const recruiting::RecruitingWorld& world) {
    SigneesByProgram signees;
    for (std::size_t i = 0; i < world.recruits.size(); ++i) {
        // Unsigned recruits are skipped, and a program without signees gets no key at all, so
        // readers must look it up with find. Indices are pushed in ascending order, which keeps
        // each list in class order.
        if (const auto program = world.recruits[i].signed_with) signees[*program].push_back(i);
    }
    return signees;
}

std::vector<ClassRankingRow> build_class_ranking_rows(const recruiting::RecruitingWorld& world,
                                                      std::span<const std::uint64_t> national_ranks,
                                                      const SigneesByProgram& signees,
                                                      const std::map<std::int64_t, std::int64_t>& conference_of,
                                                      const std::map<std::int64_t, std::string>& abbrevs) {
    // An empty list that outlives the loop, so the reference below can bind to it for a program
    // without signees, and no list is copied.
    static const std::vector<std::size_t> kNone;
    std::vector<ClassRankingRow> rows;
    rows.reserve(world.programs.size());
    for (const recruiting::RecruitProgram& program : world.programs) {
        ClassRankingRow row;
        row.program_id = program.id;
        row.school = program.school;
        // Either lookup may miss; the row is kept and its conference stays empty.
        if (const auto conference = conference_of.find(program.id); conference != conference_of.end()) {
            if (const auto abbrev = abbrevs.find(conference->second); abbrev != abbrevs.end())
                row.conference = abbrev->second;
        }
        const auto found = signees.find(program.id);
        const std::vector<std::size_t>& list = found == signees.end() ? kNone : found->second;
        std::uint64_t star_sum = 0;
        std::optional<std::size_t> best;
        for (const std::size_t i : list) {
            const recruiting::Recruit& recruit = world.recruits[i];
            const auto rank = static_cast<std::int64_t>(national_ranks[i]);
            row.real_points += recruiting::class_points(rank);
            star_sum += recruit.stars;
            // Five stars go to slot 0 and one star to slot 4 (5 - 5 = 0, 5 - 1 = 4). A count
            // outside 1 to 5 would index past the array, so it gets no slot, though it still
            // enters the star sum and the number of signees.
            if (recruit.stars >= 1 && recruit.stars <= 5) ++row.by_stars[5 - recruit.stars];
            // The lowest national rank wins; the strict comparison keeps the earlier signee on a
            // tie.
            if (!best || national_ranks[i] < national_ranks[*best]) best = i;
        }
        row.signees = static_cast<std::uint32_t>(list.size());
        row.points = round_saturating_i32(row.real_points);
        // An empty class averages 0.0 rather than dividing zero by zero, which would give NaN.
        row.avg_stars = list.empty() ? 0.0 : static_cast<double>(star_sum) / static_cast<double>(list.size());
        if (best) {
            const recruiting::Recruit& recruit = world.recruits[*best];
            row.best = recruit.first_name + " " + recruit.last_name;
            row.best_id = recruit.id;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ClassRankingRow> sort_class_rankings(std::vector<ClassRankingRow> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const ClassRankingRow& a, const ClassRankingRow& b) {
        // The operands are swapped to put the highest points first. The unrounded points decide:
        // 250.4 sorts above 250.3 although both show as 250. strong_order also places NaN, so the
        // comparison stays valid for the sort whatever the doubles hold.
        const auto order = std::strong_order(b.real_points, a.real_points);
        return order != 0 ? order < 0 : a.school < b.school;
    });
    return rows;
}

std::vector<ClassRankingRow> number_class_rankings(std::vector<ClassRankingRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = i + 1;
    return rows;
}

std::vector<ClassRankingRow> load_class_rankings(db::Connection& connection) {
    const recruiting::RecruitingWorld world = load_class_world(connection);
    // National ranks are worked out here from the world's seed and recruits, and come back aligned
    // with world.recruits, as the row builder needs.
    const recruiting::ClassRanks ranks = recruiting::rank_class_recruits(world.seed, world.recruits);
    std::map<std::int64_t, std::int64_t> conference_of;
    for (const auto& row : connection.query("SELECT id, conference_id FROM programs")) {
        const auto [program_id, conference_id] = row.as<std::int64_t, std::int64_t>();
        conference_of.emplace(program_id, conference_id);
    }
    db::Statement abbrevs_query = connection.cached("SELECT id, abbrev FROM conferences");
    const auto abbrevs = collect_id_name_map(abbrevs_query);
    return number_class_rankings(sort_class_rankings(
        build_class_ranking_rows(world, ranks.national, signees_by_program(world), conference_of, abbrevs)));
}

json::OrderedJson write_class_rankings(std::span<const ClassRankingRow> rows) {
    json::OrderedJson out = json::OrderedJson::array();
    for (const ClassRankingRow& row : rows) {
        out.push_back({{"program_id", row.program_id},
                       {"school", row.school},
                       {"conference", row.conference},
                       {"rank", row.rank},
                       {"points", row.points},
                       {"signees", row.signees},
                       {"five", row.by_stars[0]},
                       {"four", row.by_stars[1]},
                       {"three", row.by_stars[2]},
                       {"two", row.by_stars[3]},
                       {"one", row.by_stars[4]},
                       {"avg_stars", row.avg_stars},
                       {"best", json::nullable(row.best)},
                       {"best_id", json::nullable(row.best_id)}});
    }
    return out;
}

}  // namespace bt
