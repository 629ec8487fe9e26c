#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "app/db/save_db.hpp"
#include "app/game/game_state.hpp"
#include "app/history/kept_timeline.hpp"
#include "app/saves/save_commands.hpp"
#include "app/saves/save_swap.hpp"
#include "app/saves/saves_folder.hpp"
#include "app/season/season_start.hpp"
#include "app/world/ensure_world.hpp"
#include "engine/text/slug.hpp"

namespace bt {
namespace fs = std::filesystem;

json::OrderedJson open_save(Session& session, std::string_view id) {
    const std::lock_guard saves_lock(session.saves_mutex);
    const fs::path folder = saves_folder();
    // Only a save id is joined to the folder: no dots, no separators, no other spelling of a save.
    if (!is_own_slug(id)) raise(AppError::fixed(kNotASaveId));
    const fs::path file = save_file_path(folder, id);
    if (!has_metadata(file)) raise(AppError::fixed(kNoSuchSave));
    // A save is written as it is played (with its write-ahead log beside it): one that cannot be written
    // is refused before anything is opened.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0) {
        raise(AppError::fixed("the saves folder cannot be written"));
    }
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
        raise(AppError::fixed("that save file cannot be written"));

    // Opening the open save again starts from its file: the old connection and its lock go first.
    {
        std::lock_guard lock(session.mutex);
        if (session.save && session.save->id == id) session.save.reset();
    }
    FileLock file_lock = take_save_lock(file);
    {
        // A file that is no save (an empty one among them) is refused before anything is written to it.
        db::Connection look = db::open_save_readonly(file);
        db::require_game_row(look);
    }
    db::Connection connection = db::open_save_db(file);
    ensure_world(connection);
    repair_kept_timeline(connection);
    generate_schedule(connection);
    rank_preseason(connection);
    const GameState state = build_game_state(id, connection);
    install_open_save(session, std::string(id), std::move(connection), std::move(file_lock));
    return serialize_game_state(state);
}

}  // namespace bt
