#include <cerrno>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "app/db/save_db.hpp"
#include "app/host/file_lock.hpp"
#include "app/saves/save_commands.hpp"
#include "app/saves/saves_folder.hpp"
#include "engine/text/slug.hpp"

namespace bt {
namespace fs = std::filesystem;
namespace {

constexpr const char* kCloseFirst = "close this save before deleting it";

}  // namespace

void delete_save(Session& session, std::string_view id) {
    // The locks are held to the end, so the save cannot be opened while its files go.
    const std::lock_guard saves_lock(session.saves_mutex);
    const std::lock_guard lock(session.mutex);
    if (session.save && session.save->id == id) raise(AppError::fixed(kCloseFirst));
    const fs::path folder = saves_folder();
    // Only a save id names a file, so every path stays inside the saves folder.
    if (!is_own_slug(id)) raise(AppError::empty_save_name());
    const fs::path file = save_file_path(folder, id);
    if (session.save) {
        // Nor can another name of the open save's file be deleted.
        std::error_code ec;
        if (fs::equivalent(save_file_path(folder, session.save->id), file, ec)) raise(AppError::fixed(kCloseFirst));
    }

    // Nor a save that another window or program has open. A file that cannot be opened to be locked is
    // open nowhere, and the removal below says why it cannot go.
    std::optional<FileLock> held;
    bool open_elsewhere = false;
    try {
        held = FileLock::try_take(file);
        open_elsewhere = !held;
    } catch (const AppErrorException&) {}
    if (open_elsewhere) raise(AppError::fixed(kOpenElsewhere));

    const auto files = save_file_set(file);
    if (::unlink(files[0].c_str()) != 0) {
        raise(errno == ENOENT ? AppError::fixed(kNoSuchSave) : AppError::file(os_error_text(errno)));
    }
    for (std::size_t i = 1; i < files.size(); ++i) {
        if (::unlink(files[i].c_str()) != 0 && errno != ENOENT) raise(AppError::file(os_error_text(errno)));
    }
}

void close_save(Session& session) {
    const std::lock_guard saves_lock(session.saves_mutex);
    const std::lock_guard lock(session.mutex);
    if (session.save) db::truncate_write_ahead_log(session.save->connection);
    session.save.reset();
}

}  // namespace bt
