#pragma once
// The schema of a save file: an ordered list of migration scripts, counted in the database's
// user_version. Script i takes a save from version i-1 to version i.

#include <cstdint>
#include <string_view>

#include "app/db/connection.hpp"

namespace bt::db {

// The schema version this program writes: the number of migration scripts.
inline constexpr std::int64_t kSchemaVersion = 62;

// Script `version` (1 to kSchemaVersion).
std::string_view migration_script(std::int64_t version);

// The database's user_version.
std::int64_t schema_version(Connection& connection);

// Applies the scripts after the database's version up to `target`, each with its new
// user_version in one transaction ("BEGIN DEFERRED" ... "COMMIT"). A failing script is rolled back
// whole, leaves the version before it in place and raises the database error.
void migrate(Connection& connection, std::int64_t target = kSchemaVersion);

}  // namespace bt::db
