/*
 * Reads and writes the unlock times as JSON and recovers what it can from a damaged text. Reading
 * goes from file to text to map, with a fault beside the map when something could not be taken
 * over; a text that does not parse is searched line by line. Storing takes the lock, reads the
 * file again, merges the new times in and replaces the file.
 */
#include "app/achievements/achievement_file.hpp"

#include <charconv>
#include <fmt/format.h>

#include "app/host/file_lock.hpp"
#include "app/host/files.hpp"
#include "app/host/log.hpp"
#include "app/host/paths.hpp"
#include "engine/json/read.hpp"

namespace bt {
namespace fs = std::filesystem;
namespace {

std::string_view trim_space(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = s.find_first_not_of(kSpace);
    // A blank line has no first character; without this return, substr would be called with npos
    // and throw.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// One line of the file's own layout, `"id": 123,`, or none.
std::optional<std::pair<std::string, std::uint64_t>> read_entry_line(std::string_view line) {
    line = trim_space(line);
    if (line.ends_with(',')) line = trim_space(line.substr(0, line.size() - 1));
    // The lines holding only a brace drop out here.
    if (line.size() < 2 || line.front() != '"') return std::nullopt;
    const auto close = line.find('"', 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view key = line.substr(1, close - 1);
    // Escapes are not decoded here, and the quote found above may itself be an escaped one, so
    // such a key is given up.
    if (key.find('\\') != std::string_view::npos) return std::nullopt;
    std::string_view rest = trim_space(line.substr(close + 1));
    if (!rest.starts_with(':')) return std::nullopt;
    rest = trim_space(rest.substr(1));
    std::uint64_t seconds = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), seconds);
    // The number must fill the rest of the line: 12.5 stops at the point, -1 has no unsigned
    // reading, and a value beyond 64 bits sets ec.
    if (ec != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
    return std::pair{std::string(key), seconds};
}

UnlockedRead salvage_lines(std::string_view text) {
    // The fault is set from the start, so store_unlocked keeps the damaged file aside even if
    // every entry was recovered.
    UnlockedRead read{{}, "it is not JSON"};
    while (!text.empty()) {
        const auto end = text.find('\n');
        if (auto entry = read_entry_line(text.substr(0, end))) read.unlocked[entry->first] = entry->second;
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return read;
}

}  // namespace

UnlockedRead read_unlocked_text(std::string_view text) {
    // The library's own parser: a key given twice keeps its last value.
    const std::optional<json::Json> parsed = json::parse_lenient(text);
    if (!parsed) return salvage_lines(text);
    const json::Json& value = *parsed;
    if (!value.is_object()) return {{}, "it is not a JSON object"};
    UnlockedRead read;
    for (const auto& [id, seconds] : value.items()) {
        // A negative number, a fraction or a quoted number fails this test and only that entry is
        // lost.
        if (seconds.is_number_unsigned()) {
            read.unlocked[id] = seconds.get<std::uint64_t>();
        } else if (!read.fault) {
            // Only the first bad entry is named; later ones are dropped without replacing the
            // message.
            read.fault = fmt::format("the time of `{}` is not a whole number of seconds", id);
        }
    }
    return read;
}

UnlockedRead read_unlocked_file(const fs::path& folder) {
    const fs::path path = folder / kAchievementsFileName;
    std::error_code ec;
    // With an error code passed in, a failing lookup answers false instead of throwing.
    if (!fs::exists(path, ec)) return {};
    const auto text = read_file(path);
    if (!text) return {{}, "it cannot be read"};
    return read_unlocked_text(*text);
}

UnlockedMap load_unlocked() {
    const auto folder = data_folder();
    if (!folder) return {};
    return read_unlocked_file(*folder).unlocked;
}

std::string write_unlocked_text(const UnlockedMap& unlocked) { return json::Json(unlocked).dump(2); }

UnlockedMap store_unlocked(const fs::path& folder, const UnlockedMap& unlocked) {
    // The lock file lies in this folder, so the folder has to exist first.
    make_folder(folder);
    const FileLock lock = FileLock::wait_for(folder / kAchievementsLockName);
    UnlockedRead stored = read_unlocked_file(folder);
    if (stored.fault) {
        // Has to happen before replace_file, which would overwrite the damaged text.
        if (const auto kept = keep_aside(folder / kAchievementsFileName)) {
            append_app_log(fmt::format("achievements: {} did not read whole ({}); kept as {}", kAchievementsFileName,
                                       *stored.fault, kept->filename().string()));
        }
    }
    // What is stored already stays as it is; std::map::insert keeps an existing entry.
    stored.unlocked.insert(unlocked.begin(), unlocked.end());
    replace_file(folder / kAchievementsFileName, write_unlocked_text(stored.unlocked));
    return stored.unlocked;
}

}  // namespace bt
