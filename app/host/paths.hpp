#pragma once
// Where the per-user files live: home folder / "Library/Application Support" / identifier.

#include <filesystem>
#include <optional>

namespace bt {

inline constexpr const char* kAppIdentifier = "com.brenlowtambrel.game";
// The identifier the product used before; its folder is moved over once at start-up.
inline constexpr const char* kFormerAppIdentifier = "com.hallard.baseball";

// HOME when set and not empty, otherwise the home folder recorded for the user.
std::optional<std::filesystem::path> home_folder();

// The data folder worked out from the home folder, or none without a home folder.
std::optional<std::filesystem::path> compute_data_folder();

// The process-wide data folder: empty until the start-up hook fixes it, then never changes.
std::optional<std::filesystem::path> data_folder();
// Sets the data folder once; later calls keep the first value. Returns the value in force.
std::filesystem::path fix_data_folder(const std::filesystem::path& folder);
// Tests only: forget the fixed data folder so a test can fix its own.
void reset_data_folder_for_testing();

}  // namespace bt
