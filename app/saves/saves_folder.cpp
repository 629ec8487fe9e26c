/*
 * Works out where saves live, which folder entries count as saves, and which paths belong to one
 * save. Listing takes a file name apart into id and extension, and save_file_path joins them
 * again. Removal goes through save_file_set, so the database and its companions are treated alike.
 */
#include "app/saves/saves_folder.hpp"

#include <algorithm>
#include <sys/stat.h>

#include "app/error/error.hpp"
#include "app/host/files.hpp"
#include "app/host/paths.hpp"
#include "engine/text/unicode.hpp"

namespace bt {
namespace fs = std::filesystem;

fs::path saves_folder() {
    const auto data = compute_data_folder();
    if (!data) raise(AppError::file("unknown path"));
    return *data / "saves";
}

std::vector<SaveFileEntry> list_save_files(const fs::path& folder) {
    // A folder not made yet gives an empty list instead of the listing's error.
    if (!has_metadata(folder)) return {};

    std::vector<SaveFileEntry> entries;
    for (const fs::path& entry : list_folder(folder)) {
        const std::string name = entry.filename().string();
        // The extension is what follows the last dot; a name whose only dot leads has none.
        const std::size_t dot = name.rfind('.');
        if (dot == std::string::npos || dot == 0) continue;
        const std::string_view stem = std::string_view(name).substr(0, dot);
        const std::string_view extension = std::string_view(name).substr(dot + 1);
        // The match is exact: "a.sqlite-wal" has the extension "sqlite-wal" and is passed over,
        // while "a.b.sqlite" gives the id "a.b".
        if (extension != kSaveExtension || !text::is_valid_utf8(stem)) continue;
        entries.push_back(SaveFileEntry{std::string(stem), entry});
    }
    // The file system's own order is no order: list by id.
    std::sort(entries.begin(), entries.end(),
              [](const SaveFileEntry& a, const SaveFileEntry& b) { return a.id < b.id; });
    return entries;
}

bool has_metadata(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

fs::path save_file_path(const fs::path& folder, std::string_view id) {
    return folder / (std::string(id) + "." + std::string(kSaveExtension));
}

std::array<fs::path, 3> save_file_set(const fs::path& file) {
    return {file, fs::path(file.string() + "-wal"), fs::path(file.string() + "-shm")};
}

void discard_save_file_set(const fs::path& file) {
    for (const fs::path& path : save_file_set(file)) {
        // With an error code, remove reports a failure instead of throwing, so the remaining files
        // are still tried.
        std::error_code ec;
        fs::remove(path, ec);
    }
}

}  // namespace bt
