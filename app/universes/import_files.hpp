#pragma once
// Building a universe from uploaded files: CSV tables recognised by their header row and an
// optional universe.json for the naming.

#include <string>
#include <vector>

#include "engine/json/read.hpp"
#include "engine/universe/universe.hpp"

namespace bt {

// One uploaded file: its name as the user's file had it and its whole text.
struct ImportFile {
    std::string name;
    std::string text;
};

// The most text one uploaded file may hold (4 MiB).
inline constexpr std::size_t kMaxUploadBytes = 4'194'304;

// The universe the uploads describe, named by the trimmed name; refusals are raised as the
// application error with their text.
Universe universe_from_uploads(std::string_view name, const std::vector<ImportFile>& files);

}  // namespace bt

namespace bt::json {

template <>
struct Reader<ImportFile> {
    static ImportFile read(const Json& value);
};

}  // namespace bt::json
