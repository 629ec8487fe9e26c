#pragma once
// Crash reports: small text files "crash-{seconds}.txt" in the logs folder, the ten newest kept, and
// the "acknowledged" marker that says up to which second the user has seen them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bt {

struct CrashEntry {
    std::uint64_t time = 0;
    std::filesystem::path path;
};

struct CrashReport {
    std::uint64_t time = 0;
    std::string report;
};

inline constexpr std::size_t kKeptCrashReports = 10;

// "Brenlow Tambrel 0.2.1", "{kind}: {message}", "When: …", "System: {os} {arch}", "", the detail;
// every line ended by a line feed.
std::string format_crash_report(std::string_view kind, std::string_view message, std::string_view detail);

// "System: " line's names for the platform the program was built for.
std::string_view system_name();

// Writes a new report and prunes the folder to the ten newest. Raises "logs aren't available yet"
// before the data folder is fixed, or the file error.
std::filesystem::path write_crash_report(std::string_view text);

// The reports of a folder, oldest first (by time, then by name); an unreadable folder has none.
std::vector<CrashEntry> list_crash_reports(const std::filesystem::path& folder);

// The newest report when it is newer than the acknowledged time.
std::optional<CrashReport> last_crash();

// Marks every report up to now as seen.
void dismiss_crash();

// The logs folder of the fixed data folder; raises "logs aren't available yet" before that.
std::filesystem::path logs_folder();

}  // namespace bt
