#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bt {

// One achievement as the interface sees it; `unlocked` is seconds since 1970, absent while locked.
struct Achievement {
    std::string id;
    std::string name;
    std::string description;
    std::optional<std::uint64_t> unlocked;
};

}  // namespace bt
