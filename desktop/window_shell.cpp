#include "desktop/window_shell.hpp"

#include "app/host/opener.hpp"
#include "desktop/gtk_util.hpp"

namespace bt::desktop {

void WindowShell::request_exit(int code) {
    exit_code_ = code;
    // Quitting a loop is safe from any thread; the window closes as the program winds down.
    g_main_loop_quit(loop_);
}

std::optional<std::string> WindowShell::open_path(const std::filesystem::path& folder) {
    return open_in_file_browser(folder);
}

std::optional<std::string> WindowShell::set_fullscreen(bool on) {
    // GTK reports no failure of its own; a window that is gone takes no change.
    run_on_main_thread([this, on] {
        if (window_ == nullptr) return;
        if (on)
            gtk_window_fullscreen(window_);
        else
            gtk_window_unfullscreen(window_);
    });
    return std::nullopt;
}

}  // namespace bt::desktop
