#pragma once
// The league's hosting standard: which programs may host a regional or a super regional.

#include "engine/finance/facility.hpp"
#include "engine/postseason/seeding.hpp"

namespace bt {

// A field working at level 2 or more (its effective level: worn and dated fields count lower), and a
// stadium of level 2 for a regional or 3 for a super regional. The cws has no standard: it is played
// at a neutral site (FatalError).
bool meets_hosting_standard(const Facilities& facilities, NationalStage stage);

}  // namespace bt
