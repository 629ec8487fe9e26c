#pragma once
// The nesting check of JSON texts with a limit of the reader's own, for stored texts known to nest
// far less deeply than kMaxNesting (read.hpp).

#include <cstddef>
#include <string_view>

namespace bt::json {

// As check_nesting(text) with `limit` in place of kMaxNesting: "nesting deeper than {limit} levels at
// line {} column {}".
void check_nesting(std::string_view text, std::size_t limit);

}  // namespace bt::json
