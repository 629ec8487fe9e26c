#pragma once
// A player's ratings as the players table stores them: thirteen columns in tenths, of which his
// position's set is filled. Queries read all thirteen as one block, the hitting set first.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/db/row.hpp"
#include "engine/core/enums.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt {

// The columns of each rating set, in set order.
inline constexpr std::string_view HITTER_RATING_COLUMNS =
    "contact, power, eye, speed, c_glove, if_glove, of_glove, arm";
inline constexpr std::string_view PITCHER_RATING_COLUMNS = "stamina, fastball, offspeed, control, iq";

// The thirteen rating columns for a select list: the hitting set, ", ", the pitching set. A block placed
// at column k has the hitting ratings at k to k+7 and the pitching ratings at k+8 to k+12.
inline constexpr std::string_view kRatingColumns =
    "contact, power, eye, speed, c_glove, if_glove, of_glove, arm, stamina, fastball, offspeed, control, iq";
static_assert(kRatingColumns.substr(0, HITTER_RATING_COLUMNS.size()) == HITTER_RATING_COLUMNS &&
              kRatingColumns.substr(HITTER_RATING_COLUMNS.size(), 2) == ", " &&
              kRatingColumns.substr(HITTER_RATING_COLUMNS.size() + 2) == PITCHER_RATING_COLUMNS);

// The columns first..end-1 of the set of `position` in the rating block that starts at column `first`.
struct RatingSetColumns {
    int first = 0;
    int end = 0;
};
constexpr RatingSetColumns rating_set_columns(int first, Position position) {
    const bool pitcher = is_pitcher(position);
    const int start = first + (pitcher ? static_cast<int>(kHittingRatings.size()) : 0);
    return {start, start + static_cast<int>(pitcher ? kPitchingRatings.size() : kHittingRatings.size())};
}

// Room for either set's whole-point ratings.
using RatingSetBuffer = std::array<std::int32_t, kHittingRatings.size()>;
static_assert(kPitchingRatings.size() <= kHittingRatings.size());

// The reads below take a stored row or a statement stepped to a row: anything read with get<T>(column).

// The integer columns first..end-1 of the row, in column order; a NULL or non-integer is a database error.
template <typename Columns>
std::vector<std::int32_t> read_rating_columns(const Columns& row, int first, int end) {
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(end > first ? end - first : 0));
    for (int i = first; i < end; ++i) values.push_back(row.template get<std::int32_t>(i));
    return values;
}

// The stored tenths of the set of `position`, read from the rating block that starts at column `first`
// of the row. A NULL in that set is a database error; the other set is not read.
template <typename Columns>
std::vector<std::int32_t> read_rating_set(const Columns& row, int first, Position position) {
    const auto [start, end] = rating_set_columns(first, position);
    return read_rating_columns(row, start, end);
}

// The whole-point ratings of the set of `position`, read from the rating block that starts at column
// `first` of the row into `buffer`: the eight hitting ratings for C to DH, the five pitching ratings for
// SP and RP, as the part of the buffer the set fills. A NULL in that set is a database error; the other
// set is not read. For a reader of many rows that keeps only what it works out from them.
template <typename Columns>
std::span<const std::int32_t> read_player_ratings(const Columns& row, int first, Position position,
                                                  RatingSetBuffer& buffer) {
    const auto [start, end] = rating_set_columns(first, position);
    std::size_t filled = 0;
    for (int i = start; i < end; ++i) buffer[filled++] = whole_points(row.template get<std::int32_t>(i));
    return std::span<const std::int32_t>(buffer.data(), filled);
}

// The same ratings as a list of their own.
template <typename Columns>
std::vector<std::int32_t> read_player_ratings(const Columns& row, int first, Position position) {
    RatingSetBuffer buffer;
    const std::span<const std::int32_t> ratings = read_player_ratings(row, first, position, buffer);
    return {ratings.begin(), ratings.end()};
}

}  // namespace bt
