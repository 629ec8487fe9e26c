#pragma once
// The window's side of what command bodies may ask: exit, the file browser, fullscreen. Calls may
// come from any thread; everything that touches GTK is handed to the main thread.

#include <atomic>
#include <glib.h>
#include <gtk/gtk.h>

#include "app/host/shell.hpp"

namespace bt::desktop {

class WindowShell : public Shell {
public:
    explicit WindowShell(GMainLoop* loop) : loop_(loop) {}

    // The window "main", once it exists (main thread only).
    void set_window(GtkWindow* window) { window_ = window; }
    int exit_code() const { return exit_code_; }

    void request_exit(int code) override;
    std::optional<std::string> open_path(const std::filesystem::path& folder) override;
    std::optional<std::string> set_fullscreen(bool on) override;

private:
    GMainLoop* loop_;
    GtkWindow* window_ = nullptr;
    std::atomic<int> exit_code_{0};
};

}  // namespace bt::desktop
