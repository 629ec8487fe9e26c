/*
 * Decides whether a program's field and stadium are good enough to host a given stage.
 */
#include "engine/postseason/hosting.hpp"

#include "engine/core/fatal.hpp"
#include "engine/finance/facility_condition.hpp"

namespace bt {
namespace {

constexpr std::uint8_t kFieldStandard = 2;
constexpr std::uint8_t kRegionalStadium = 2;
constexpr std::uint8_t kSuperStadium = 3;

const Facility& facility_of(const Facilities& facilities, FacilityKind kind) { return facilities[enum_index(kind)]; }

}  // namespace

bool meets_hosting_standard(const Facilities& facilities, NationalStage stage) {
    // Must come first, since the choice below would treat any stage other than a super regional as
    // a regional.
    if (stage == NationalStage::Cws) fatal("the cws has no hosting standard");
    const std::uint8_t stadium = facility_of(facilities, FacilityKind::Stadium).level;
    const std::uint8_t needed = stage == NationalStage::Super ? kSuperStadium : kRegionalStadium;
    // The field counts by effective level, the stadium by its plain level. With both at 2, a
    // regional passes and a super regional fails.
    return effective_level(facility_of(facilities, FacilityKind::Field)) >= kFieldStandard && stadium >= needed;
}

}  // namespace bt
