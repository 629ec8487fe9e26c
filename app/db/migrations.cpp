/*
 * Steps a database's schema up one version at a time, with user_version as its record of progress.
 */
#include "app/db/migrations.hpp"

#include <fmt/format.h>

#include "app/db/transaction.hpp"

namespace bt::db {

std::int64_t schema_version(Connection& connection) {
    return connection.query_value<std::int64_t>("PRAGMA user_version");
}

void migrate(Connection& connection, std::int64_t target) {
    for (std::int64_t version = schema_version(connection) + 1; version <= target; ++version) {
        Transaction tx(connection);
        connection.execute_script(migration_script(version));
        connection.execute_script(fmt::format("PRAGMA user_version = {}", version));
        tx.commit();
    }
}

}  // namespace bt::db
