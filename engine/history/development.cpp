#include "engine/history/development.hpp"

#include <algorithm>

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
    for (const DevelopmentRow& row : rows) points.push_back({following_year(row.year), row.ovr_after});
    return points;
}

double expected_growth(std::string_view potential) {
    const auto grade = from_text<Grade>(potential);
    if (!grade) return 0.0;
    return (kGrades - static_cast<double>(enum_index(*grade))) * kGrowthPerGrade;
}

Position report_position(std::string_view stored) { return from_text<Position>(stored).value_or(Position::DH); }

std::vector<RatingChange> rating_changes(Position position, std::string_view ratings_before,
                                         std::string_view ratings_after) {
    const auto before = parse_ratings_json(ratings_before);
    const auto after = parse_ratings_json(ratings_after);
    std::vector<RatingChange> changes;
    for (const std::string_view name : rating_names(position)) {
        const auto b = before.find(std::string(name));
        const auto a = after.find(std::string(name));
        if (b != before.end() && a != after.end()) changes.push_back({name, b->second, a->second});
    }
    return changes;
}

}  // namespace bt::history
