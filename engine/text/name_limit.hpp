#pragma once
// How long a name may be: a person's, a school's, a nickname, a place, a conference's, a universe's or a
// save's. No real name comes near the limit; past it every view and file that shows the name would grow
// with it.

#include <cstddef>
#include <string_view>

namespace bt::text {

inline constexpr std::size_t kMaxNameChars = 100;

// Whether the name has more characters (code points) than kMaxNameChars.
bool name_too_long(std::string_view name);

}  // namespace bt::text
