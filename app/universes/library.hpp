#pragma once
// The universe library: one folder per user universe in the data folder's "universes" folder,
// named by its id (a slug), holding universe.json, conferences.csv and programs.csv.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/error/error.hpp"
#include "engine/json/read.hpp"
#include "engine/universe/universe.hpp"

namespace bt {

inline constexpr const char* kNotInLibrary = "that universe isn't in the library";
inline constexpr const char* kNoSuchUniverse = "no such universe";

// home / "Library/Application Support" / identifier / "universes"; resolved afresh, never created
// here. Raises the file error "unknown path" without a home folder.
std::filesystem::path universes_folder();

// The folder of a universe id: only an id that is its own slug (and not "builtin") is joined to the
// universes folder; any other raises "that universe isn't in the library".
std::filesystem::path resolve_universe_folder(const std::filesystem::path& universes, std::string_view id);

// The folder of a universe id as resolve_universe_folder gives it, when a folder is there (links
// followed); raises "no such universe" when none is.
std::filesystem::path find_universe_folder(const std::filesystem::path& universes, std::string_view id);

// The name a folder shows: its universe.json's name, else the folder's own name, else "".
std::string universe_folder_name(const std::filesystem::path& folder);

// The folder's universe, validated, or the one text that says why it does not load.
std::variant<Universe, std::string> load_universe_folder(const std::filesystem::path& folder);

// One row of the universe list.
struct UniverseSummary {
    std::string id;
    std::string name;
    bool builtin = false;
    std::uint64_t programs = 0;
    std::uint64_t conferences = 0;
    std::optional<std::string> error;

    bool operator==(const UniverseSummary&) const = default;
};

json::OrderedJson summary_json(const UniverseSummary& summary);

// The built-in universe first, then every folder whose name is its own slug, by lower-cased name.
std::vector<UniverseSummary> list_universe_summaries(const std::filesystem::path& universes);

// Stores a universe as a new folder and answers its summary. Refuses a universe that fails its
// checks, a name without a slug and a name already in the library (ASCII case ignored).
UniverseSummary write_universe_folder(const std::filesystem::path& universes, const Universe& universe);

// Removes a universe folder that holds only the three universe files: "no such universe" when there
// is none (one deleted meanwhile by another window).
void delete_universe_folder(const std::filesystem::path& universes, std::string_view id);

// Removes what a save killed halfway left in the universes folder: each hidden folder a save was
// writing into whose process (named in the folder's name) has ended. A save still under way keeps its
// folder.
void remove_leftover_staging_folders(const std::filesystem::path& universes);

// The folder to show for an id ("builtin": the universes folder itself), creating the universes
// folder first.
std::filesystem::path universe_folder_to_show(const std::filesystem::path& universes, std::string_view id);

}  // namespace bt
