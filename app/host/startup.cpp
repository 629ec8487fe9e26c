/*
 * Settles the data folder before the stored settings are read. run_setup_hook tries to move a
 * former folder into place, fixes the data folder, installs the fatal-error hook, logs how the
 * move went and at last applies the stored fullscreen switch. Errors of the move travel as text in
 * return values, so a failed move is logged and start-up goes on.
 */
#include "app/host/startup.hpp"

#include "app/error/error.hpp"
#include "app/host/fatal_hook.hpp"
#include "app/host/log.hpp"
#include "app/host/paths.hpp"
#include "app/host/settings.hpp"
#include "app/host/shell.hpp"

namespace bt {
namespace fs = std::filesystem;

namespace {

enum class Move { None, Done, Failed };

struct MoveOutcome {
    Move move = Move::None;
    std::string error;
};

// Moves the former folder into place when the data folder does not exist yet and the former one is
// a folder: a rename, or a copy followed by the removal of the former folder.
MoveOutcome move_former_folder(const fs::path& data, const fs::path& former) {
    std::error_code ec;
    const auto data_status = fs::symlink_status(data, ec);
    // symlink_status does not follow links, so even a dangling link here counts as existing and
    // stops the move.
    if (!ec && fs::exists(data_status)) return {};  // the data folder exists, as anything
    const auto former_status = fs::status(former, ec);
    if (ec || !fs::is_directory(former_status)) return {};
    fs::rename(former, data, ec);
    if (!ec) return {Move::Done, {}};
    // A rename can fail where a copy works, such as between two file systems.
    if (auto error = copy_folder_tree(former, data)) return {Move::Failed, *error};
    fs::remove_all(former, ec);
    if (ec) return {Move::Failed, os_error_text(ec.value())};
    return {Move::Done, {}};
}

}  // namespace

std::optional<std::string> copy_folder_tree(const fs::path& source, const fs::path& destination) {
    std::error_code ec;
    fs::create_directories(destination, ec);
    if (ec) return os_error_text(ec.value());
    fs::directory_iterator it(source, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path target = destination / it->path().filename();
        // A linked folder is not descended into, so a link to a parent cannot recurse forever.
        const bool folder = it->is_directory(ec) && !it->is_symlink(ec);
        if (ec) return os_error_text(ec.value());
        if (folder) {
            if (auto error = copy_folder_tree(it->path(), target)) return error;
        } else {
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, ec);
            if (ec) return os_error_text(ec.value());
        }
    }
    // A failure to open the folder or to advance also ends the loop; this tells it from a normal
    // end.
    if (ec) return os_error_text(ec.value());
    return std::nullopt;
}

void run_setup_hook(Shell& shell) {
    if (const auto data = compute_data_folder()) {
        const fs::path former = data->parent_path() / kFormerAppIdentifier;
        const MoveOutcome outcome = move_former_folder(*data, former);
        fix_data_folder(*data);
        install_fatal_error_hook();
        if (outcome.move == Move::Done) append_app_log("migrated saves from the HallardBaseball data folder");
        if (outcome.move == Move::Failed) append_app_log("data folder migration failed: " + outcome.error);
    }
    // Must follow fix_data_folder: until then load_settings answers the defaults, with fullscreen
    // off.
    if (load_settings().fullscreen) apply_fullscreen(shell, true);
}

}  // namespace bt
