#pragma once
// Putting a newly opened save in place of the open one: the last step of create_save and open_save,
// and the only one that takes the session lock.

#include <string>

#include "app/command/session.hpp"
#include "app/db/connection.hpp"
#include "app/db/save_db.hpp"

namespace bt {

// Replaces the open save (its log emptied into its file, then its connection, pending unlocks and pitch
// dropped) by this one.
inline void install_open_save(Session& session, std::string id, db::Connection connection) {
    std::lock_guard lock(session.mutex);
    if (session.save) db::truncate_write_ahead_log(session.save->connection);
    session.save.emplace(OpenSave{std::move(id), std::move(connection), {}, {}});
}

}  // namespace bt
