/*
 * Steps a query of id and name to its end; a repeated id keeps its last row's name.
 */
#include "app/db/id_name_map.hpp"

namespace bt {

std::map<std::int64_t, std::string> collect_id_name_map(db::Statement& statement) {
    std::map<std::int64_t, std::string> names;
    while (statement.step()) {
        auto [id, name] = statement.as<std::int64_t, std::string>();
        names.insert_or_assign(id, std::move(name));
    }
    return names;
}

}  // namespace bt
