#include "app/lineup/rating_columns.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/db/connection.hpp"

namespace bt {
namespace {

std::int32_t column_tenths(int column) { return 107 * column + 14; }

// A row of two leading columns and the thirteen rating columns in tenths, each distinct and not a whole
// number of points, so that a read of the wrong columns or without rounding shows.
TEST(RatingColumns, EveryPositionReadsItsSetIntoABufferAsIntoAList) {
    db::Connection db = db::Connection::open_in_memory();
    std::string select = "SELECT 1, 2";
    for (int i = 0; i < 13; ++i) select += ", " + std::to_string(column_tenths(i));
    for (const Position position : {Position::C, Position::SS, Position::DH, Position::SP, Position::RP}) {
        db::Statement row = db.cached(select);
        ASSERT_TRUE(row.step());
        // The hitting set is columns 0-7 of the block, the pitching set 8-12.
        std::vector<std::int32_t> expected;
        for (int i = is_pitcher(position) ? 8 : 0; i < (is_pitcher(position) ? 13 : 8); ++i) {
            expected.push_back(whole_points(column_tenths(i)));
        }
        EXPECT_EQ(read_player_ratings(row, 2, position), expected) << to_text(position);
        RatingSetBuffer buffer;
        buffer.fill(-1);
        const std::span<const std::int32_t> read = read_player_ratings(row, 2, position, buffer);
        EXPECT_EQ(std::vector<std::int32_t>(read.begin(), read.end()), expected) << to_text(position);
    }
}

}  // namespace
}  // namespace bt
