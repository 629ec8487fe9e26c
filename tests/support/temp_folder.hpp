#pragma once
// A fresh, empty folder under the system's temporary folder, for the tests and the benchmarks; its
// owner removes it.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

namespace bt::test {

// "<temp>/<stem>-XXXXXX" made with a unique suffix; std::runtime_error when it cannot be made.
inline std::filesystem::path make_temp_folder(std::string_view stem) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

}  // namespace bt::test
