#pragma once
// One save as the list of saves shows it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"

namespace bt {

struct SaveSummary {
    std::string id;
    std::string name;
    std::int64_t year = 0;
    Phase phase = Phase::Preseason;
    std::optional<std::string> school;  // the user's program; none without one
    std::optional<std::string> nickname;
    std::optional<std::string> conference;  // its conference's full name
    std::optional<std::string> universe;    // none in saves made before universes were recorded
    std::int64_t last_played = 0;           // the file's modification time, seconds since 1970; 0 before
};

// Reads the save file read-only (no migration, nothing written) at whatever schema version it has.
// A file that is no database or has no game row is the damaged-save error.
SaveSummary read_save_summary(const std::string& id, const std::filesystem::path& file);

// The object with the keys id, name, year, phase, school, nickname, conference, universe, last_played.
json::OrderedJson save_summary_json(const SaveSummary& summary);

}  // namespace bt
