#pragma once
// Ids handed to a statement in one parameter, which it reads back as rows with
// `SELECT value FROM json_each(?1)`.

#include <cstdint>
#include <span>
#include <string>

namespace bt::db {

// The ids as a JSON array, in their order: "[4,17,30]". Any range of ids: a vector, a span, a set.
template <typename Ids>
std::string json_ids(const Ids& ids) {
    std::string text = "[";
    for (const std::int64_t id : ids) text += (text.size() == 1 ? "" : ",") + std::to_string(id);
    return text + "]";
}

// Whether ids (sorted, none negative) lie so close together that one scan of the rows from the first to
// the last of them costs less than finding each: they spread over less than four times their number (the
// classes playing in a year hold ids close together).
inline bool read_by_scan(std::span<const std::int64_t> sorted) {
    constexpr std::int64_t kScanSpread = 4;
    return !sorted.empty() && sorted.front() >= 0 &&
           sorted.back() - sorted.front() < kScanSpread * static_cast<std::int64_t>(sorted.size());
}

}  // namespace bt::db
