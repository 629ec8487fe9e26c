#pragma once
// Ids handed to a statement in one parameter, which it reads back as rows with
// `SELECT value FROM json_each(?1)`.

#include <cstdint>
#include <span>
#include <string>

namespace bt::db {

// The ids as a JSON array, in their order: "[4,17,30]".
std::string json_ids(std::span<const std::int64_t> ids);

}  // namespace bt::db
