/*
 * Turns facility rows into records by kind, with ages counted from the opening year. The
 * single-program loaders fill a fixed place for each kind, so callers can index by kind, while the
 * league-wide loader reads all rows in one query and holds only what exists.
 */
#include "app/budget/facility_levels.hpp"

#include <string>

namespace bt {

Facilities load_facilities(db::Connection& connection, std::int64_t program_id, std::int64_t year) {
    const auto rows =
        connection.query("SELECT kind, level, opened_year FROM facilities WHERE program_id = ?1", program_id);
    Facilities facilities{};
    for (std::size_t i = 0; i < kFacilityKinds.size(); ++i) {
        const FacilityKind kind = kFacilityKinds[i];
        // Set before the search, so a kind without a row still has a valid record.
        facilities[i] = Facility{kind, 0, 0};
        for (const auto& row : rows) {
            if (row.get<std::string>(0) == to_text(kind)) {
                facilities[i].level = row.get<std::uint8_t>(1);
                // A facility opened in 2020 is 6 years old in 2026, and one opened this year is 0.
                facilities[i].age = year - row.get<std::int64_t>(2);
                break;
            }
        }
    }
    return facilities;
}

FacilityLevels load_facility_levels(db::Connection& connection, std::int64_t program_id) {
    FacilityLevels levels{};
    // Year 0 will do because the ages are dropped and only the levels are copied.
    const Facilities facilities = load_facilities(connection, program_id, 0);
    for (std::size_t i = 0; i < facilities.size(); ++i) levels[i] = {facilities[i].kind, facilities[i].level};
    return levels;
}

std::map<std::int64_t, std::vector<Facility>> load_all_facilities(db::Connection& connection, std::int64_t year) {
    std::map<std::int64_t, std::vector<Facility>> facilities;
    for (const auto& row :
         connection.query("SELECT program_id, kind, level, opened_year FROM facilities ORDER BY program_id, kind")) {
        const auto kind = from_text<FacilityKind>(row.get<std::string>(1));
        if (!kind) continue;
        const auto level = static_cast<std::uint8_t>(row.get<std::int64_t>(2) & 0xFF);
        // A program without a usable row gets no entry in the map, so callers must look it up with
        // find.
        facilities[row.get<std::int64_t>(0)].push_back(Facility{*kind, year - row.get<std::int64_t>(3), level});
    }
    return facilities;
}

}  // namespace bt
