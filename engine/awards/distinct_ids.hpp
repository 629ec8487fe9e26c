#pragma once
// The scopes of a list of awards are its distinct conference ids, ascending.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bt {

inline std::vector<std::int64_t> distinct_ascending(std::vector<std::int64_t> ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

}  // namespace bt
