#pragma once
// What the yearly development step's rows say: a player's OVR season by season, and for the
// development report the changes of his ratings and the growth his potential grade promises.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/history/rating_history.hpp"

namespace bt::history {

struct HistoryPoint {
    std::int64_t year = 0;
    std::int32_t ovr = 0;

    bool operator==(const HistoryPoint&) const = default;
};

// The OVR he played his first recorded season with, then the OVR he carried into each following
// season: n rows give n + 1 points; no row gives none. Only the years and OVRs of the rows are read.
std::vector<HistoryPoint> ovr_history(std::vector<DevelopmentRow> rows);

// The growth a potential grade promises: (12 - the grade's index) / 2, 6.0 for "A+" down to 0.5 for
// "D-"; 0.0 for a text that is no grade.
double expected_growth(std::string_view potential);

struct RatingChange {
    std::string_view name;
    std::int32_t before = 0;
    std::int32_t after = 0;

    bool operator==(const RatingChange&) const = default;
};

// The changes of the ratings of the position's set, in the set's order; a rating missing from either
// object (or an object that cannot be read) is left out.
std::vector<RatingChange> rating_changes(Position position, std::string_view ratings_before,
                                         std::string_view ratings_after);

// A rostered player's development row of the current year, as read with his player row.
struct DevelopmentReportRow {
    std::int64_t player_id = 0;
    std::string first_name;
    std::string last_name;
    Position position = Position::DH;  // his listed position
    std::int64_t hs_class = 0;
    std::string potential;  // as stored
    std::int32_t ovr_before = 0;
    std::int32_t ovr_after = 0;
    std::string ratings_before;
    std::string ratings_after;
};

// One player of the development report.
struct DevelopmentEntry {
    std::int64_t player_id = 0;
    std::string name;  // first name, one space, last name
    Position position = Position::DH;
    std::string class_text;  // class_label of the current year
    std::string potential;
    std::int32_t ovr_before = 0;
    std::int32_t ovr_after = 0;
    double expected = 0.0;  // expected_growth of the potential
    std::vector<RatingChange> ratings;

    bool operator==(const DevelopmentEntry&) const = default;
};

DevelopmentEntry development_entry(const DevelopmentReportRow& row, std::int64_t year);

}  // namespace bt::history
