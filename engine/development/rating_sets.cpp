/*
 * Picks the hitting or pitching set by position, so that columns, labels and the overall rating
 * share one index order.
 */
#include "engine/development/rating_sets.hpp"

#include <array>
#include <vector>

#include <fmt/format.h>

#include "engine/core/fatal.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt {
namespace {

// Labels pair with the columns by index, so a reordered column needs its label moved too. The
// array takes its size from the column list: a surplus label fails to compile, but a missing one
// leaves an empty label.
constexpr std::array<std::string_view, kHittingRatings.size()> kHittingLabels{
    "Contact", "Power", "Eye", "Speed", "C Glove", "IF Glove", "OF Glove", "Arm"};
constexpr std::array<std::string_view, kPitchingRatings.size()> kPitchingLabels{"Stamina", "Fastball", "Offspeed",
                                                                                "Control", "IQ"};

}  // namespace

std::span<const std::string_view> rating_columns(Position position) {
    if (is_pitcher(position)) return kPitchingRatings;
    return kHittingRatings;
}

std::string_view rating_label(Position position, std::size_t index) {
    const std::span<const std::string_view> labels =
        is_pitcher(position) ? std::span<const std::string_view>(kPitchingLabels) : kHittingLabels;
    if (index >= labels.size()) fatal(fmt::format("no rating {} for {}", index, to_text(position)));
    return labels[index];
}

std::int32_t player_ovr(Position position, std::span<const std::int32_t> tenths) {
    std::vector<std::int32_t> whole(tenths.size());
    // Converted before weighting, so tenths that the whole points hide cannot move the overall
    // rating.
    for (std::size_t i = 0; i < tenths.size(); ++i) whole[i] = whole_points(tenths[i]);
    return overall_rating(position, whole);
}

}  // namespace bt
