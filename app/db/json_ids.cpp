/*
 * Joins ids into JSON array text, [] when there are none.
 */
#include "app/db/json_ids.hpp"

namespace bt::db {

std::string json_ids(std::span<const std::int64_t> ids) {
    std::string text = "[";
    // Length 1 means only the bracket is there, so no comma yet.
    for (const std::int64_t id : ids) text += (text.size() == 1 ? "" : ",") + std::to_string(id);
    return text + "]";
}

}  // namespace bt::db
