#include "app/db/connection.hpp"

#include <sqlite3.h>

namespace bt::db {

void Connection::close_handle(sqlite3* handle) {
    if (handle != nullptr) sqlite3_close_v2(handle);
}

}  // namespace bt::db
