#pragma once
// Where save files live and how they are named: the save with id X is "X.sqlite" in the saves folder,
// with the write-ahead log's "-wal" and "-shm" companions beside it while it is in use.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bt {

inline constexpr std::string_view kSaveExtension = "sqlite";

// home / "Library/Application Support" / identifier / "saves", worked out afresh; nothing is
// created. Without a home folder: the file error "unknown path".
std::filesystem::path saves_folder();

struct SaveFileEntry {
    std::string id;  // the file name without its extension
    std::filesystem::path path;
};

// The folder's "*.sqlite" entries, ordered by id; none when the folder cannot be looked at. A failure
// to list the folder or read an entry is the file error.
std::vector<SaveFileEntry> list_save_files(const std::filesystem::path& folder);

// folder / (id + ".sqlite"). Only ids that are their own slug are ever joined.
std::filesystem::path save_file_path(const std::filesystem::path& folder, std::string_view id);

// Whether the entry's metadata can be read, links followed.
bool has_metadata(const std::filesystem::path& path);

// The database file and its two companions.
std::array<std::filesystem::path, 3> save_file_set(const std::filesystem::path& file);

// Removes the file and its companions, ignoring what cannot be removed (for clean-up after a failure).
void discard_save_file_set(const std::filesystem::path& file);

}  // namespace bt
