/*
 * Steps the query to its end; repeated ids collapse, and no rows give an empty set.
 */
#include "app/db/id_set.hpp"

namespace bt {

std::set<std::int64_t> collect_id_set(db::Statement& statement) {
    std::set<std::int64_t> ids;
    while (statement.step()) ids.insert(statement.get<std::int64_t>(0));
    return ids;
}

}  // namespace bt
