#pragma once
// The league's hosting standard: which programs may host a regional or a super regional.

#include "engine/finance/facility.hpp"
#include "engine/postseason/seeding.hpp"

namespace bt {

// The field's level as hosting counts it: two below its level from 25 years of age, one below from
// 15, never below 0.
std::uint8_t effective_field_level(const Facility& field);

// A field counting at least level 2, and a stadium of level 2 for a regional or 3 for a super
// regional. The cws has no standard: it is played at a neutral site (FatalError).
bool meets_hosting_standard(const Facilities& facilities, NationalStage stage);

}  // namespace bt
