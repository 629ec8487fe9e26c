#include "app/universes/library.hpp"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <mutex>

#include "app/host/files.hpp"
#include "app/host/paths.hpp"
#include "app/universes/import_files.hpp"
#include "engine/text/slug.hpp"
#include "engine/text/unicode.hpp"
#include "engine/universe/import.hpp"
#include "engine/universe/problem.hpp"
#include "engine/universe/universe_json.hpp"
#include "engine/universe/validate.hpp"
#include "engine/universe/write.hpp"

namespace bt {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void raise_os(const std::error_code& ec) { raise(AppError::file(os_error_text(ec.value()))); }

// Folder writes and removals run one at a time, so two saves cannot pick the same free name.
std::mutex& library_mutex() {
    static std::mutex mutex;
    return mutex;
}

// Whether the file system tells about the entry, links followed.
bool entry_found(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !ec && fs::exists(status);
}

// A universe file of the folder as text, or why it does not read: the system's error text for a missing
// or unreadable file (or one that is not UTF-8), the limit's text for a file longer than a universe file
// may be, which is not read further.
struct UniverseFileText {
    std::optional<std::string> text;
    std::string problem;
    bool over_limit = false;
};

UniverseFileText read_universe_file(const fs::path& folder, std::string_view name) {
    FileRead file = read_file_or_error(folder / name, kMaxUniverseFileBytes);
    if (file.over_limit) return {std::nullopt, over_universe_file_limit(name), true};
    if (!file.text) return {std::nullopt, os_error_text(file.error)};
    if (!text::is_valid_utf8(*file.text)) return {std::nullopt, os_error_text(EILSEQ)};
    return {std::move(file.text), {}};
}

// What a folder named like the built-in universe's id is listed as.
constexpr const char* kReservedFolderId = "builtin (folder)";
constexpr const char* kReservedFolderProblem =
    "the folder name builtin is reserved for the built-in universe: rename the folder";

constexpr std::string_view kStagingPrefix = ".saving-";

// The process id in the name of a staging folder, or none for any other name.
std::optional<std::string_view> staging_writer(std::string_view name) {
    if (!name.starts_with(kStagingPrefix)) return std::nullopt;
    const auto call_dash = name.rfind('-');
    if (call_dash == std::string_view::npos || call_dash + 1 == name.size()) return std::nullopt;
    name = name.substr(0, call_dash);
    const auto pid_dash = name.rfind('-');
    // The universe's slug comes between the prefix and the process id.
    if (pid_dash == std::string_view::npos || pid_dash < kStagingPrefix.size()) return std::nullopt;
    return name.substr(pid_dash + 1);
}

// A new hidden folder ".saving-{slug}-{pid}-{n}" in the universes folder, removed with what it holds
// unless it was placed under a universe's name.
class StagingFolder {
public:
    StagingFolder(const fs::path& universes, std::string_view slug) {
        make_folder(universes);
        static std::atomic<std::uint64_t> made{0};
        for (;;) {
            path_ = universes / fmt::format("{}{}-{}-{}", kStagingPrefix, slug, ::getpid(), made++);
            std::error_code ec;
            if (fs::create_directory(path_, ec)) return;
            if (ec) raise_os(ec);
        }
    }
    ~StagingFolder() {
        if (placed_) return;
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    const fs::path& path() const { return path_; }

    // Renames the folder to `target` unless something is there already: false when it is.
    bool place(const fs::path& target) const {
        if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            placed_ = true;
            return true;
        }
        if (errno == EEXIST || errno == ENOTEMPTY) return false;
        if (errno != EINVAL && errno != ENOSYS) raise(AppError::file(os_error_text(errno)));
        // A file system without an exclusive rename: a rename refuses a folder that holds anything, and
        // the name was found free a moment ago.
        if (entry_found(target)) return false;
        if (::rename(path_.c_str(), target.c_str()) != 0) raise(AppError::file(os_error_text(errno)));
        placed_ = true;
        return true;
    }

private:
    fs::path path_;
    mutable bool placed_ = false;
};

UniverseSummary folder_summary(const fs::path& folder, std::string id) {
    if (id == kBuiltinUniverseId) {
        return {kReservedFolderId, universe_folder_name(folder), false, 0, 0, kReservedFolderProblem};
    }
    auto loaded = load_universe_folder(folder);
    if (auto* universe = std::get_if<Universe>(&loaded)) {
        return {std::move(id), universe->name, false, universe->programs.size(), universe->conferences.size(),
                std::nullopt};
    }
    return {std::move(id), universe_folder_name(folder), false, 0, 0, std::get<std::string>(std::move(loaded))};
}

}  // namespace

fs::path universes_folder() {
    const auto data = compute_data_folder();
    if (!data) raise(AppError::file("unknown path"));
    return *data / "universes";
}

fs::path resolve_universe_folder(const fs::path& universes, std::string_view id) {
    // The id is joined to a path only once it is a bare slug: no dots, no separators.
    if (id == kBuiltinUniverseId || !is_own_slug(id)) raise(AppError::message(kNotInLibrary));
    return universes / std::string(id);
}

fs::path find_universe_folder(const fs::path& universes, std::string_view id) {
    fs::path folder = resolve_universe_folder(universes, id);
    std::error_code ec;
    if (!fs::is_directory(folder, ec) || ec) raise(AppError::message(kNoSuchUniverse));
    return folder;
}

std::string universe_folder_name(const fs::path& folder) {
    if (const UniverseFileText meta = read_universe_file(folder, kUniverseFile); meta.text) {
        try {
            return deserialize_meta(*meta.text).name;
        } catch (const json::ReadError&) {}
    }
    const std::string own = folder.filename().string();
    return text::is_valid_utf8(own) ? own : std::string();
}

std::variant<Universe, std::string> load_universe_folder(const fs::path& folder) {
    const std::string name = universe_folder_name(folder);
    const UniverseFileText programs = read_universe_file(folder, kProgramsFile);
    if (programs.over_limit) return programs.problem;
    if (!programs.text) return fmt::format("no {}", kProgramsFile);
    const UniverseFileText conferences = read_universe_file(folder, kConferencesFile);
    if (conferences.over_limit) return conferences.problem;
    auto read = import_universe_files(
        name, *programs.text, conferences.text ? std::optional<std::string_view>(*conferences.text) : std::nullopt);
    if (auto* problem = std::get_if<Problem>(&read)) return format_problem(*problem);
    Universe universe = std::get<Universe>(std::move(read));

    const fs::path meta_path = folder / kUniverseFile;
    if (entry_found(meta_path)) {
        const UniverseFileText meta_text = read_universe_file(folder, kUniverseFile);
        if (!meta_text.text) return meta_text.problem;
        Meta meta;
        try {
            meta = deserialize_meta(*meta_text.text);
        } catch (const json::ReadError& e) {
            return fmt::format("{}: {}", kUniverseFile, e.what());
        }
        universe.naming = meta.name == kRealWorldUniverseName ? upgrade_award_names(meta.naming) : meta.naming;
        if (auto problem = validate_universe(universe)) return format_problem(*problem);
    }
    return universe;
}

json::OrderedJson summary_json(const UniverseSummary& s) {
    json::OrderedJson out;
    out["id"] = s.id;
    out["name"] = s.name;
    out["builtin"] = s.builtin;
    out["programs"] = s.programs;
    out["conferences"] = s.conferences;
    out["error"] = s.error ? json::OrderedJson(*s.error) : json::OrderedJson(nullptr);
    return out;
}

std::vector<UniverseSummary> list_universe_summaries(const fs::path& universes) {
    std::vector<UniverseSummary> folders;
    if (entry_found(universes)) {
        for (const fs::path& entry : list_folder(universes)) {
            const std::string id = entry.filename().string();
            if (!text::is_valid_utf8(id)) continue;
            std::error_code status_ec;
            if (!fs::is_directory(entry, status_ec) || status_ec) continue;
            if (!is_own_slug(id)) continue;
            folders.push_back(folder_summary(entry, id));
        }
    }
    // By lower-cased name; equal names by id, so the order never depends on the file system.
    std::sort(folders.begin(), folders.end(), [](const UniverseSummary& a, const UniverseSummary& b) {
        const std::string la = text::to_lower(a.name);
        const std::string lb = text::to_lower(b.name);
        return la != lb ? la < lb : a.id < b.id;
    });
    const Universe builtin = builtin_universe();
    std::vector<UniverseSummary> out;
    out.push_back({std::string(kBuiltinUniverseId), builtin.name, true, builtin.programs.size(),
                   builtin.conferences.size(), std::nullopt});
    out.insert(out.end(), std::make_move_iterator(folders.begin()), std::make_move_iterator(folders.end()));
    return out;
}

UniverseSummary write_universe_folder(const fs::path& universes, const Universe& universe) {
    if (auto problem = validate_universe(universe)) raise(AppError::message(format_problem(*problem)));
    const auto slug = universe_slug(universe.name);
    if (!slug) raise(AppError::message("the universe name needs a letter or number"));

    const std::lock_guard lock(library_mutex());
    for (const UniverseSummary& listed : list_universe_summaries(universes)) {
        if (text::equals_ascii_ignore_case(listed.name, universe.name)) {
            raise(AppError::message(fmt::format("a universe named \"{}\" already exists", universe.name)));
        }
    }
    // The files are written whole into a hidden folder, which then takes the first free name: a save that
    // fails halfway (a full disk) leaves no folder that would list as a broken universe.
    const StagingFolder staging(universes, *slug);
    const std::pair<const char*, std::string> files[] = {
        {kUniverseFile, write_meta_text({universe.name, universe.naming})},
        {kConferencesFile, write_conferences_csv(universe.conferences)},
        {kProgramsFile, write_programs_csv(universe.programs)},
    };
    for (const auto& [file, text] : files) replace_file(staging.path() / file, text);
    std::string id = *slug;
    for (std::uint64_t counter = 2;; ++counter) {
        if (id != kBuiltinUniverseId && !entry_found(universes / id) && staging.place(universes / id)) break;
        if (counter > std::numeric_limits<std::uint32_t>::max()) raise(AppError::file("no free folder name"));
        id = fmt::format("{}-{}", *slug, counter);
    }
    return {id, universe.name, false, universe.programs.size(), universe.conferences.size(), std::nullopt};
}

void delete_universe_folder(const fs::path& universes, std::string_view id) {
    const std::lock_guard lock(library_mutex());
    const fs::path folder = find_universe_folder(universes, id);
    const std::vector<fs::path> entries = list_folder(folder);
    for (const fs::path& entry : entries) {
        const std::string name = entry.filename().string();
        const bool known = name == kUniverseFile || name == kProgramsFile || name == kConferencesFile;
        std::error_code status_ec;
        if (!known || !fs::is_regular_file(entry, status_ec) || status_ec) {
            raise(AppError::message("that folder holds other files; remove it by hand"));
        }
    }
    std::error_code ec;
    // A folder that is a link goes as a link: nothing it points at is touched.
    if (fs::is_symlink(fs::symlink_status(folder, ec))) {
        fs::remove(folder, ec);
        if (ec) raise_os(ec);
        return;
    }
    // The checked files one by one (links as links), then the folder, which must then be empty:
    // anything added meanwhile stops the removal instead of being deleted unseen.
    for (const fs::path& entry : entries) {
        fs::remove(entry, ec);
        if (ec) raise_os(ec);
    }
    fs::remove(folder, ec);
    if (ec) raise_os(ec);
}

void remove_leftover_staging_folders(const fs::path& universes) {
    for (const fs::path& path : left_by_ended_writers(universes, staging_writer)) {
        std::error_code status_ec;
        if (!fs::is_directory(fs::symlink_status(path, status_ec)) || status_ec) continue;
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
}

fs::path universe_folder_to_show(const fs::path& universes, std::string_view id) {
    make_folder(universes);
    if (id == kBuiltinUniverseId) return universes;
    const fs::path folder = resolve_universe_folder(universes, id);
    std::error_code ec;
    if (!fs::is_directory(folder, ec) || ec) raise(AppError::message(kNotInLibrary));
    return folder;
}

}  // namespace bt
