/*
 * Opens the facilities whose projects are ready, then marks those projects done, with two
 * statements that cover every program at once.
 */
#include "app/budget/project_completion.hpp"

namespace bt {

void complete_facility_projects(db::Connection& connection, std::int64_t new_year) {
    // The facilities first: the statement finds the projects still open.
    connection.execute(
        "UPDATE facilities SET opened_year = ?1, level = (SELECT MAX(p.to_level) FROM projects p "
        "WHERE p.program_id = facilities.program_id AND p.kind = facilities.kind AND p.done = 0 AND p.ready_year <= "
        "?1) "
        "WHERE EXISTS (SELECT 1 FROM projects p WHERE p.program_id = facilities.program_id "
        "AND p.kind = facilities.kind AND p.done = 0 AND p.ready_year <= ?1)",
        new_year);
    // The condition must match the one above: a project closed without being picked up there would
    // never raise its facility. Using <= also catches projects left over from earlier years.
    connection.execute("UPDATE projects SET done = 1 WHERE done = 0 AND ready_year <= ?1", new_year);
}

}  // namespace bt
