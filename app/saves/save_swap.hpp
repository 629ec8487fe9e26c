#pragma once
// Putting a newly opened save in place of the open one: the last step of create_save and open_save,
// and the only one that takes the session lock; and the file lock that an open save holds.

#include <filesystem>
#include <optional>
#include <string>

#include "app/command/session.hpp"
#include "app/db/connection.hpp"
#include "app/db/save_db.hpp"
#include "app/host/file_lock.hpp"
#include "app/saves/save_commands.hpp"

namespace bt {

// Replaces the open save (its log emptied into its file, then its connection, pending unlocks and pitch
// dropped) by this one.
inline void install_open_save(Session& session, std::string id, db::Connection connection, FileLock file_lock) {
    std::lock_guard lock(session.mutex);
    if (session.save) db::truncate_write_ahead_log(session.save->connection);
    session.save.emplace(OpenSave{std::move(id), std::move(file_lock), std::move(connection), {}, {}});
}

// The save file's lock, or the refusal that another window or program has it open.
inline FileLock take_save_lock(const std::filesystem::path& file) {
    std::optional<FileLock> lock = FileLock::try_take(file);
    if (!lock) raise(AppError::fixed(kOpenElsewhere));
    return std::move(*lock);
}

}  // namespace bt
