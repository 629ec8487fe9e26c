#pragma once
// What the program says of itself: its name and version.

namespace bt {

// The version comes from the one project version in the build files.
inline constexpr const char* kAppVersion = BT_VERSION;

// The product name: the window title and the first words of a crash report.
inline constexpr const char* kProductName = "Brenlow Tambrel";

}  // namespace bt
