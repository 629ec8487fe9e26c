/*
 * Looks the year up in the game table's single row, id 1.
 */
#include "app/offseason/current_year.hpp"

namespace bt {

std::int64_t load_current_year(db::Connection& connection) {
    return connection.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
}

}  // namespace bt
