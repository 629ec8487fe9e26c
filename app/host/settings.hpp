#pragma once
// The user's application-wide switches, kept in "settings.json" in the data folder.

#include <string>

#include "engine/json/read.hpp"

namespace bt {

struct Shell;

struct Settings {
    bool fullscreen = false;
    bool reduce_motion = false;
};

// The stored settings; the defaults while the data folder is unknown or the file is missing or
// does not read as settings. Never fails.
Settings load_settings();

// Writes "settings.json" (creating the data folder) and applies `fullscreen` to the window.
// Raises "settings aren't available yet" before the data folder is fixed, or the file error.
void store_settings(Shell& shell, const Settings& settings);

// The compact JSON answer: {"fullscreen":…,"reduce_motion":…}.
json::OrderedJson settings_json(const Settings& settings);

// The file's text: indented by two blanks, no line end after the closing brace.
std::string settings_file_text(const Settings& settings);

}  // namespace bt

namespace bt::json {

// An object whose two keys are optional (other keys are skipped), or an array of at most two
// booleans in field order; missing switches are false.
template <>
struct Reader<Settings> {
    static Settings read(const Json& value);
};

}  // namespace bt::json
