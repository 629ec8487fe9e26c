#include "app/lineup/rating_columns.hpp"

#include "engine/ratings/ratings.hpp"

namespace bt {

std::vector<std::int32_t> read_position_ratings(const db::Row& row, int first, Position position) {
    const bool pitcher = is_pitcher(position);
    const int start = first + (pitcher ? static_cast<int>(kHittingRatings.size()) : 0);
    const int count = static_cast<int>(pitcher ? kPitchingRatings.size() : kHittingRatings.size());
    std::vector<std::int32_t> ratings;
    ratings.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) ratings.push_back(whole_points(row.get<std::int32_t>(start + i)));
    return ratings;
}

}  // namespace bt
