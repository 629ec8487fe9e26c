#pragma once
// The five facilities every program has, in their fixed order, with their labels.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/enums.hpp"

namespace bt {

enum class FacilityKind : std::uint8_t { Stadium, Clubhouse, Indoor, DevCenter, Field };

template <>
struct EnumTexts<FacilityKind> {
    static constexpr std::array<std::string_view, 5> kTexts{"stadium", "clubhouse", "indoor", "dev_center", "field"};
};

inline constexpr std::array<FacilityKind, 5> kFacilityKinds{
    FacilityKind::Stadium, FacilityKind::Clubhouse, FacilityKind::Indoor, FacilityKind::DevCenter, FacilityKind::Field};

// "Stadium", "Clubhouse", "Indoor Practice Facility", "Player Development Center", "Field and Lighting".
constexpr std::string_view facility_label(FacilityKind kind) {
    constexpr std::array<std::string_view, 5> kLabels{"Stadium", "Clubhouse", "Indoor Practice Facility",
                                                      "Player Development Center", "Field and Lighting"};
    return kLabels[enum_index(kind)];
}

}  // namespace bt
