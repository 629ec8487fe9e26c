#pragma once
// The system opener: shows a folder in the desktop's file browser.

#include <filesystem>
#include <optional>
#include <string>

namespace bt {

// Starts "xdg-open <folder>" as a direct process launch with an argument vector (no shell) and
// waits briefly for it; answers the opener's error text when it cannot be started or fails.
std::optional<std::string> open_in_file_browser(const std::filesystem::path& folder);

}  // namespace bt
