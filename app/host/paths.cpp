/*
 * Works out the data folder from the user's home and keeps the process-wide choice in one
 * mutex-guarded cell. Computing a folder does not fix it: until fix_data_folder is called,
 * data_folder answers none.
 */
#include "app/host/paths.hpp"

#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

namespace bt {
namespace {

// Set once at start-up and read from every worker afterwards.
struct DataFolderCell {
    std::mutex mutex;
    std::optional<std::filesystem::path> value;
};

DataFolderCell& cell() {
    // Built on the first call, which C++ makes thread-safe, so it works even during static
    // initialization.
    static DataFolderCell instance;
    return instance;
}

}  // namespace

std::optional<std::filesystem::path> home_folder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home);
    }
    if (const passwd* entry = getpwuid(getuid());
        entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir != '\0') {
        return std::filesystem::path(entry->pw_dir);
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> compute_data_folder() {
    auto home = home_folder();
    if (!home) return std::nullopt;
    return *home / "Library" / "Application Support" / kAppIdentifier;
}

std::optional<std::filesystem::path> data_folder() {
    auto& c = cell();
    std::lock_guard lock(c.mutex);
    // The copy is made while the lock is held, so the caller needs no lock to use it.
    return c.value;
}

std::filesystem::path fix_data_folder(const std::filesystem::path& folder) {
    auto& c = cell();
    std::lock_guard lock(c.mutex);
    // The first value wins: after fixing A, a call with B returns A.
    if (!c.value) c.value = folder;
    return *c.value;
}

void reset_data_folder_for_testing() {
    auto& c = cell();
    std::lock_guard lock(c.mutex);
    c.value.reset();
}

}  // namespace bt
