/*
 * Shapes stored development rows for display: a player's OVR as a series of yearly points, and a
 * report entry that joins his details with his expected growth and rating changes.
 * development_entry draws on the other two report functions, while ovr_history stands apart.
 */
#include "engine/history/development.hpp"

#include <algorithm>

#include "engine/history/player_labels.hpp"

namespace bt::history {
namespace {

constexpr double kGrades = 12.0;
constexpr double kGrowthPerGrade = 0.5;

}  // namespace

std::vector<HistoryPoint> ovr_history(std::vector<DevelopmentRow> rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DevelopmentRow& a, const DevelopmentRow& b) { return a.year < b.year; });
    std::vector<HistoryPoint> points;
    if (rows.empty()) return points;
    points.push_back({rows.front().year, rows.front().ovr_before});
    // Rows of 2030 (50 to 54) and 2031 (54 to 57) give 50, 54 and 57 for 2030, 2031 and 2032;
    // ovr_before is read from the earliest row only.
    for (const DevelopmentRow& row : rows) points.push_back({following_year(row.year), row.ovr_after});
    return points;
}

double expected_growth(std::string_view potential) {
    const auto grade = from_text<Grade>(potential);
    if (!grade) return 0.0;
    return (kGrades - static_cast<double>(enum_index(*grade))) * kGrowthPerGrade;
}

std::vector<RatingChange> rating_changes(Position position, std::string_view ratings_before,
                                         std::string_view ratings_after) {
    const auto before = parse_ratings_json(ratings_before);
    const auto after = parse_ratings_json(ratings_after);
    std::vector<RatingChange> changes;
    for (const std::string_view name : rating_names(position)) {
        const auto b = before.find(std::string(name));
        const auto a = after.find(std::string(name));
        // The stored name is the view from rating_names, not a key of the parsed objects, which
        // are gone after the return. Unchanged ratings are listed too.
        if (b != before.end() && a != after.end()) changes.push_back({name, b->second, a->second});
    }
    return changes;
}

DevelopmentEntry development_entry(const DevelopmentReportRow& row, std::int64_t year) {
    // Filled by position, so the order must match the fields of DevelopmentEntry; swapping the two
    // OVRs would still compile.
    return {row.player_id,
            row.first_name + " " + row.last_name,
            row.position,
            std::string(class_label(year, row.hs_class)),
            row.potential,
            row.ovr_before,
            row.ovr_after,
            expected_growth(row.potential),
            rating_changes(row.position, row.ratings_before, row.ratings_after)};
}

}  // namespace bt::history
