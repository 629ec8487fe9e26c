#include "app/budget/facility_levels.hpp"

#include <string>

namespace bt {

Facilities load_facilities(db::Connection& connection, std::int64_t program_id, std::int64_t year) {
    const auto rows =
        connection.query("SELECT kind, level, opened_year FROM facilities WHERE program_id = ?1", program_id);
    Facilities facilities{};
    for (std::size_t i = 0; i < kFacilityKinds.size(); ++i) {
        const FacilityKind kind = kFacilityKinds[i];
        facilities[i] = Facility{kind, 0, 0};
        for (const auto& row : rows) {
            if (row.get<std::string>(0) == to_text(kind)) {
                facilities[i].level = row.get<std::uint8_t>(1);
                facilities[i].age = year - row.get<std::int64_t>(2);
                break;
            }
        }
    }
    return facilities;
}

FacilityLevels load_facility_levels(db::Connection& connection, std::int64_t program_id) {
    FacilityLevels levels{};
    const Facilities facilities = load_facilities(connection, program_id, 0);
    for (std::size_t i = 0; i < facilities.size(); ++i) levels[i] = {facilities[i].kind, facilities[i].level};
    return levels;
}

}  // namespace bt
