#pragma once
// Ids handed to a statement in one parameter, which it reads back as rows with
// `SELECT value FROM json_each(?1)`.

#include <cstdint>
#include <string>

namespace bt::db {

// The ids as a JSON array, in their order: "[4,17,30]". Any range of ids: a vector, a span, a set.
template <typename Ids>
std::string json_ids(const Ids& ids) {
    std::string text = "[";
    for (const std::int64_t id : ids) text += (text.size() == 1 ? "" : ",") + std::to_string(id);
    return text + "]";
}

}  // namespace bt::db
