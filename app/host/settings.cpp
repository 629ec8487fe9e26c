/*
 * Loads and stores the settings file. Loading falls back to default settings when the folder, the
 * file or its content is unusable, while storing raises on failure. Both judge content through
 * read_settings_text, so a file that loads as defaults for being malformed is the one a store
 * moves aside.
 */
#include "app/host/settings.hpp"

#include <fmt/format.h>

#include <set>

#include "app/error/error.hpp"
#include "app/host/files.hpp"
#include "app/host/log.hpp"
#include "app/host/paths.hpp"
#include "app/host/shell.hpp"

namespace bt {
namespace {

constexpr const char* kSettingsFile = "settings.json";

// Parses the file's text, refusing a byte-order mark and a switch given twice in the top object.
json::Json parse_settings_text(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) throw json::ReadError("expected value at line 1 column 1");
    // Runs ahead of the parser, so text refused here is not parsed at all.
    json::check_nesting(text);
    std::set<std::string> seen;
    bool duplicate = false;
    const json::Json::parser_callback_t check = [&](int depth, json::Json::parse_event_t event, json::Json& parsed) {
        // Depth 1 is a key of the top object; the same name inside a nested value is not counted.
        // The parser itself would accept a repeated key, so repeats are tracked here.
        if (depth == 1 && event == json::Json::parse_event_t::key && parsed.is_string()) {
            const auto& key = parsed.get_ref<const std::string&>();
            if ((key == "fullscreen" || key == "reduce_motion") && !seen.insert(key).second) duplicate = true;
        }
        return true;
    };
    json::Json value;
    try {
        value = json::Json::parse(text.begin(), text.end(), check);
    } catch (const json::Json::exception& e) {
        // Rethrown as ReadError, the one type read_settings_text catches to answer none.
        throw json::ReadError(e.what());
    }
    if (duplicate) throw json::ReadError("duplicate field");
    return value;
}

std::optional<Settings> read_settings_text(std::string_view text) {
    try {
        return json::read<Settings>(parse_settings_text(text));
    } catch (const json::ReadError&) {
        return std::nullopt;
    }
}

// A file that holds something other than settings is kept beside the new one, not written over.
void keep_junk_file(const std::filesystem::path& folder) {
    const auto text = read_file(folder / kSettingsFile);
    // A missing or unreadable file has nothing to keep, and one that reads as settings may be
    // overwritten.
    if (!text || read_settings_text(*text)) return;
    if (const auto kept = keep_aside(folder / kSettingsFile)) {
        append_app_log(
            fmt::format("settings: {} did not read as settings; kept as {}", kSettingsFile, kept->filename().string()));
    }
}

}  // namespace

Settings load_settings() {
    const auto folder = data_folder();
    if (!folder) return {};
    const auto text = read_file(*folder / kSettingsFile);
    if (!text) return {};
    return read_settings_text(*text).value_or(Settings{});
}

void store_settings(Shell& shell, const Settings& settings) {
    const auto folder = data_folder();
    if (!folder) raise(AppError::fixed("settings aren't available yet"));
    make_folder(*folder);
    // Must come before replace_file, whose rename would destroy the old content.
    keep_junk_file(*folder);
    replace_file(*folder / kSettingsFile, settings_file_text(settings));
    // Comes last, so a save that raises leaves the window's fullscreen state untouched.
    apply_fullscreen(shell, settings.fullscreen);
}

json::OrderedJson settings_json(const Settings& settings) {
    json::OrderedJson out;
    out["fullscreen"] = settings.fullscreen;
    out["reduce_motion"] = settings.reduce_motion;
    return out;
}

std::string settings_file_text(const Settings& settings) { return settings_json(settings).dump(2); }

}  // namespace bt

namespace bt::json {

Settings Reader<Settings>::read(const Json& value) {
    const StructReader reader(value, "Settings", {"fullscreen", "reduce_motion"});
    // A missing switch reads as false, so "{}" gives both off; has is asked first so that field is
    // not called for an absent name.
    const auto flag = [&](std::string_view name) { return reader.has(name) && reader.field<bool>(name); };
    Settings settings;
    settings.fullscreen = flag("fullscreen");
    settings.reduce_motion = flag("reduce_motion");
    return settings;
}

}  // namespace bt::json
