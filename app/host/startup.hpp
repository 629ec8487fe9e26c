#pragma once
// The start-up hook, shared by the desktop window and the development bridge: fixes the data folder
// (moving over the former identifier's folder on a first start), installs the fatal-error hook and
// applies the stored fullscreen setting.

#include <filesystem>
#include <optional>
#include <string>

namespace bt {

struct Shell;

// Runs once at start-up, after the window exists and before any command runs. Never fails.
void run_setup_hook(Shell& shell);

// Copies the whole contents of `source` into `destination` (created when missing); the first
// error ends the copy and is answered as its "file error" detail.
std::optional<std::string> copy_folder_tree(const std::filesystem::path& source,
                                            const std::filesystem::path& destination);

}  // namespace bt
