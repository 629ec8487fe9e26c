#pragma once
// What command bodies may ask of the application around them: the window, the system opener, exit.
// The desktop window and the development bridge each provide one.

#include <filesystem>
#include <optional>
#include <string>

namespace bt {

struct Shell {
    virtual ~Shell() = default;
    // Asks the application to end with this exit code.
    virtual void request_exit(int code) = 0;
    // Shows a folder in the desktop file browser; answers the opener's error text on failure.
    virtual std::optional<std::string> open_path(const std::filesystem::path& folder) = 0;
    // Puts the window "main" into or out of fullscreen; answers the window's error text on failure.
    virtual std::optional<std::string> set_fullscreen(bool on) = 0;
};

// A shell without a window: used by the bridge and by tests.
struct HeadlessShell : Shell {
    void request_exit(int code) override { exit_code = code; }
    std::optional<std::string> open_path(const std::filesystem::path& folder) override {
        opened = folder;
        return std::nullopt;
    }
    std::optional<std::string> set_fullscreen(bool on) override {
        fullscreen = on;
        return std::nullopt;
    }

    std::optional<int> exit_code;
    std::optional<std::filesystem::path> opened;
    bool fullscreen = false;
};

// Puts the window "main" into or out of fullscreen; a refusal is written to the application log as
// "fullscreen: {}". Never fails its caller; may be called from any thread.
void apply_fullscreen(Shell& shell, bool on);

}  // namespace bt
