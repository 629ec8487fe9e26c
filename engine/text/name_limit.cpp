#include "engine/text/name_limit.hpp"

#include "engine/text/unicode.hpp"

namespace bt::text {

bool name_too_long(std::string_view name) {
    // Every character takes at least one byte: a short text needs no counting.
    return name.size() > kMaxNameChars && count_chars(name) > kMaxNameChars;
}

}  // namespace bt::text
