#include "app/budget/staff_members.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace bt {

std::vector<StaffMember> load_coaches_where(db::Connection& connection, std::string_view filter,
                                            std::span<const db::Value> params) {
    db::Statement statement = connection.cached(fmt::format(
        "SELECT id, first_name || ' ' || last_name AS name, role, recruiting, scouting, development, salary "
        "FROM coaches WHERE {} ORDER BY role = 'assistant', id",
        filter));
    statement.bind_values(params);
    std::vector<StaffMember> staff;
    for (const auto& row : statement.rows()) {
        StaffMember m;
        std::tie(m.id, m.name, m.role, m.recruiting, m.scouting, m.development, m.salary) =
            row.as<std::int64_t, std::string, std::string, std::int32_t, std::int32_t, std::int32_t, std::int64_t>();
        m.pitches = static_cast<std::uint32_t>(std::clamp(m.recruiting, 0, 100) * 41 / 1024 + 2);
        m.scouts = static_cast<std::uint32_t>(std::clamp(m.scouting, 0, 100) * 121 / 4096 + 1);
        m.picks = static_cast<std::uint32_t>(std::max(m.development, 0) / 25 + 1);
        staff.push_back(std::move(m));
    }
    return staff;
}

json::OrderedJson write_staff_members(const std::vector<StaffMember>& staff) {
    json::OrderedJson list = json::OrderedJson::array();
    for (const StaffMember& m : staff) {
        json::OrderedJson out = json::OrderedJson::object();
        out["id"] = m.id;
        out["name"] = m.name;
        out["role"] = m.role;
        out["recruiting"] = m.recruiting;
        out["scouting"] = m.scouting;
        out["development"] = m.development;
        out["salary"] = m.salary;
        out["pitches"] = m.pitches;
        out["scouts"] = m.scouts;
        out["picks"] = m.picks;
        out["dev_change"] = m.dev_change;
        list.push_back(std::move(out));
    }
    return list;
}

}  // namespace bt
