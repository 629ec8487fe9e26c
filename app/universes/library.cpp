#include "app/universes/library.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <mutex>

#include "app/host/files.hpp"
#include "app/host/paths.hpp"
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

UniverseSummary folder_summary(const fs::path& folder, std::string id) {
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

std::string universe_folder_name(const fs::path& folder) {
    if (const auto text = read_utf8_file(folder / kUniverseFile)) {
        try {
            return deserialize_meta(*text).name;
        } catch (const json::ReadError&) {}
    }
    const std::string own = folder.filename().string();
    return text::is_valid_utf8(own) ? own : std::string();
}

std::variant<Universe, std::string> load_universe_folder(const fs::path& folder) {
    const std::string name = universe_folder_name(folder);
    const auto programs = read_utf8_file(folder / kProgramsFile);
    if (!programs) return fmt::format("no {}", kProgramsFile);
    const auto conferences = read_utf8_file(folder / kConferencesFile);
    auto read = import_universe_files(name, *programs,
                                      conferences ? std::optional<std::string_view>(*conferences) : std::nullopt);
    if (auto* problem = std::get_if<Problem>(&read)) return format_problem(*problem);
    Universe universe = std::get<Universe>(std::move(read));

    const fs::path meta_path = folder / kUniverseFile;
    if (entry_found(meta_path)) {
        const FileRead file = read_file_or_error(meta_path);
        if (!file.text) return os_error_text(file.error);
        if (!text::is_valid_utf8(*file.text)) return os_error_text(EILSEQ);
        Meta meta;
        try {
            meta = deserialize_meta(*file.text);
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
    std::string id = *slug;
    for (std::uint64_t counter = 2;; ++counter) {
        if (id != kBuiltinUniverseId && !entry_found(universes / id)) break;
        if (counter > std::numeric_limits<std::uint32_t>::max()) raise(AppError::file("no free folder name"));
        id = fmt::format("{}-{}", *slug, counter);
    }
    const fs::path folder = universes / id;
    make_folder(folder);
    const std::pair<const char*, std::string> files[] = {
        {kUniverseFile, write_meta_text({universe.name, universe.naming})},
        {kConferencesFile, write_conferences_csv(universe.conferences)},
        {kProgramsFile, write_programs_csv(universe.programs)},
    };
    for (const auto& [file, text] : files) write_file(folder / file, text);
    return {id, universe.name, false, universe.programs.size(), universe.conferences.size(), std::nullopt};
}

void delete_universe_folder(const fs::path& universes, std::string_view id) {
    const fs::path folder = resolve_universe_folder(universes, id);
    const std::lock_guard lock(library_mutex());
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

fs::path universe_folder_to_show(const fs::path& universes, std::string_view id) {
    make_folder(universes);
    if (id == kBuiltinUniverseId) return universes;
    const fs::path folder = resolve_universe_folder(universes, id);
    std::error_code ec;
    if (!fs::is_directory(folder, ec) || ec) raise(AppError::message(kNotInLibrary));
    return folder;
}

}  // namespace bt
