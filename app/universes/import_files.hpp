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

// The most text one universe file may hold, uploaded or in a universe folder (1 MiB): a file of the
// largest league takes a tenth of it.
inline constexpr std::size_t kMaxUniverseFileBytes = 1'048'576;

// "{file} is over the 1 MB limit of a universe file".
std::string over_universe_file_limit(std::string_view file_name);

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
