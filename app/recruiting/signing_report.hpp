#pragma once
// What a call of signing waves did, read back from the save: the user's new signees, the recruits he
// pitched who signed elsewhere, the recruits on whose suitor lists he moved up, the best signings
// nationwide, how many signed, his class standing before and after, and whether recruiting is over.

#include <cstdint>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"

namespace bt {

// The report of the waves after `waves_before` (the signing wave stored before the call), as the object
// {first_wave, last_wave, signed, lost, moves, national, national_count, class_before, class_after, done}.
// Only reads the save.
json::OrderedJson build_signing_report(db::Connection& connection, std::int64_t waves_before);

}  // namespace bt
