/*
 * Departs finished classes with one UPDATE; the comparison also catches any older class still on a
 * roster.
 */
#include "app/offseason/graduation.hpp"

#include "engine/development/graduation.hpp"

namespace bt {

void graduate_players(db::Connection& connection, std::int64_t year) {
    connection.execute("UPDATE players SET status = 'departed' WHERE status = 'rostered' AND hs_class <= ?1",
                       last_graduating_class(year));
}

}  // namespace bt
