/*
 * Loads coaches chosen by a filter, adds what their ratings are worth, and writes them as JSON.
 * Every staff and market list goes through the one loader, so they share columns and order. The
 * change in development level depends on the rest of a staff, so it stays 0 until a caller fills
 * it in.
 */
#include "app/budget/staff_members.hpp"

#include <fmt/format.h>

#include "engine/finance/coach_capacity.hpp"

namespace bt {

std::vector<StaffMember> load_coaches_where(db::Connection& connection, CoachFilter filter,
                                            std::optional<std::int64_t> argument) {
    // The condition becomes part of the SQL text, so it has to be fixed text; the changing value
    // goes in through ?1. The comparison in ORDER BY gives 0 for a head coach and 1 for an
    // assistant, which puts the head first.
    db::Statement statement = connection.cached(fmt::format(
        "SELECT id, first_name || ' ' || last_name AS name, role, recruiting, scouting, development, salary "
        "FROM coaches WHERE {} ORDER BY role = 'assistant', id",
        filter.condition));
    statement.bind(argument);
    std::vector<StaffMember> staff;
    for (const auto& row : statement.rows()) {
        StaffMember m;
        // The fields must follow the order of the selected columns, since values are matched by
        // position alone.
        std::tie(m.id, m.name, m.role, m.recruiting, m.scouting, m.development, m.salary) =
            row.as<std::int64_t, std::string, std::string, std::int32_t, std::int32_t, std::int32_t, std::int64_t>();
        m.pitches = coach_pitches(m.recruiting);
        m.scouts = coach_scouts(m.scouting);
        m.picks = coach_picks(m.development);
        staff.push_back(std::move(m));
    }
    return staff;
}

std::vector<std::int32_t> development_ratings(const std::vector<StaffMember>& staff) {
    std::vector<std::int32_t> ratings;
    ratings.reserve(staff.size());
    for (const StaffMember& m : staff) ratings.push_back(m.development);
    return ratings;
}

json::OrderedJson write_staff_members(const std::vector<StaffMember>& staff) {
    // Starting from an explicit array makes an empty staff come out as [] and not as null.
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
