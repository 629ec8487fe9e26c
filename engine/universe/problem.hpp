#pragma once
// One problem found while reading or checking a universe, with the file and line where known.

#include <cstddef>
#include <optional>
#include <string>

namespace bt {

inline constexpr const char* kProgramsFile = "programs.csv";
inline constexpr const char* kConferencesFile = "conferences.csv";
inline constexpr const char* kUniverseFile = "universe.json";

struct Problem {
    std::optional<std::string> file;
    std::optional<std::size_t> line;
    std::string message;

    bool operator==(const Problem&) const = default;
};

// "{file}, line {line}: {message}", "{file}: {message}" or the message alone.
std::string format_problem(const Problem& problem);

}  // namespace bt
