/*
 * Reads a player's ratings out of a stored row in three layers, each calling the one before: a
 * plain range of columns, the set of his position in tenths, and that set in whole points.
 */
#include "app/lineup/rating_columns.hpp"

#include "engine/ratings/ratings.hpp"

namespace bt {

std::vector<std::int32_t> read_rating_columns(const db::Row& row, int first, int end) {
    std::vector<std::int32_t> values;
    // An empty or reversed range gives an empty list; without the test a negative difference would
    // become a huge size_t.
    values.reserve(static_cast<std::size_t>(end > first ? end - first : 0));
    for (int i = first; i < end; ++i) values.push_back(row.get<std::int32_t>(i));
    return values;
}

std::vector<std::int32_t> read_rating_set(const db::Row& row, int first, Position position) {
    const bool pitcher = is_pitcher(position);
    // With the block at column 10, a hitter's set is read from 10 to 17 and a pitcher's from 18 to
    // 22.
    const int start = first + (pitcher ? static_cast<int>(kHittingRatings.size()) : 0);
    const int count = static_cast<int>(pitcher ? kPitchingRatings.size() : kHittingRatings.size());
    return read_rating_columns(row, start, start + count);
}

std::vector<std::int32_t> read_player_ratings(const db::Row& row, int first, Position position) {
    std::vector<std::int32_t> ratings = read_rating_set(row, first, position);
    for (std::int32_t& r : ratings) r = whole_points(r);
    return ratings;
}

}  // namespace bt
