/*
 * Copies a database through SQLite's backup calls, sleeping a millisecond whenever a lock blocks a
 * step.
 */
#include "app/db/backup.hpp"

#include <sqlite3.h>

namespace bt::db {

void backup(Connection& source, Connection& destination) {
    sqlite3* to = destination.handle();
    sqlite3_backup* copy = sqlite3_backup_init(to, "main", source.handle(), "main");
    if (copy == nullptr) raise(AppError::database(sqlite3_errmsg(to)));
    int rc = SQLITE_OK;
    do {
        rc = sqlite3_backup_step(copy, 256);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(1);
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    // Finish comes before the check: it frees the copy even after a failed step and leaves the
    // error on the destination.
    const int finished = sqlite3_backup_finish(copy);
    if (rc != SQLITE_DONE || finished != SQLITE_OK) raise(AppError::database(sqlite3_errmsg(to)));
}

}  // namespace bt::db
