#include "app/budget/facility_levels.hpp"

#include <string>

namespace bt {

FacilityLevels load_facility_levels(db::Connection& connection, std::int64_t program_id) {
    const auto rows = connection.query("SELECT kind, level FROM facilities WHERE program_id = ?1", program_id);
    FacilityLevels levels{};
    for (std::size_t i = 0; i < kFacilityKinds.size(); ++i) {
        const FacilityKind kind = kFacilityKinds[i];
        levels[i] = {kind, 0};
        for (const auto& row : rows) {
            if (row.get<std::string>(0) == to_text(kind)) {
                levels[i].second = row.get<std::uint8_t>(1);
                break;
            }
        }
    }
    return levels;
}

}  // namespace bt
