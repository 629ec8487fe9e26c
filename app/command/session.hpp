#pragma once
// The one shared state: a lock around the optional open save, and the lock that makes opening,
// creating, closing and deleting saves wait for one another.

#include <mutex>
#include <optional>
#include <string>

#include "app/command/area_slot.hpp"
#include "app/db/connection.hpp"
#include "app/error/error.hpp"
#include "app/host/file_lock.hpp"
#include "app/host/log.hpp"
#include "engine/sim/refusal.hpp"

namespace bt {

struct OpenSave {
    std::string id;
    // Keeps the save file from being opened by a second window or program while it is open here.
    // Declared before the connection, so it is released after the connection closes: closing a
    // handle of the file while SQLite has it open would drop SQLite's own locks.
    std::optional<FileLock> file_lock;
    db::Connection connection;
    AreaSlot unlocks;  // the achievements unlocked and not yet shown
    AreaSlot pitch;    // the recruiting pitch in progress
};

struct Session {
    std::mutex mutex;
    std::optional<OpenSave> save;
    // Held by open_save, create_save, close_save and delete_save from start to end (and taken before
    // `mutex`), so a save cannot be deleted while it is being opened, nor opened while it goes.
    std::mutex saves_mutex;
};

// Runs `work(OpenSave&)` under the session lock. Without an open save it raises "no save is open".
// Database, file and damaged-save errors are written to the application log before they travel on. A
// team the staff cannot field (too few hitters, no pitcher) is answered with the staff's refusal.
template <typename Work>
auto with_save(Session& session, Work&& work) -> decltype(work(std::declval<OpenSave&>())) {
    std::lock_guard lock(session.mutex);
    if (!session.save) raise(AppError::no_save());
    try {
        try {
            return work(*session.save);
        } catch (const sim::StaffRefusal& e) {
            raise(AppError::fixed(e.what()));
        }
    } catch (const AppErrorException& e) {
        if (e.error.is_logged_kind()) append_app_log(app_error_to_string(e.error));
        throw;
    }
}

}  // namespace bt
