#pragma once
// Checked-in snapshots of answers: each answer's text pinned by its length and a fingerprint, the
// lines compared with the file, and the file rewritten when BT_UPDATE_SNAPSHOTS=1 (an answer that
// changes on purpose; say why in the commit).

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>

namespace bt::test {

// 64-bit FNV-1a of the text.
inline std::string fingerprint(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 1099511628211ULL;
    }
    return fmt::format("{:016x}", hash);
}

// The snapshot file as it is now, after writing `lines` into it first when BT_UPDATE_SNAPSHOTS=1.
inline std::string snapshot_file(const std::filesystem::path& path, const std::string& lines) {
    if (const char* update = std::getenv("BT_UPDATE_SNAPSHOTS"); update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << lines;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace bt::test
