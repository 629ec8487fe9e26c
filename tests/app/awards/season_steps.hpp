#pragma once
// Seasons of a test::NewSave played through `advance` and `sim`, as far as the awards need them: the
// regular season and the postseason to its champion, the season's close with every head coach's
// evaluation, and the offseason back to the next preseason.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "support/new_save.hpp"

namespace bt::test {

inline void advance_to(NewSave& save, const std::string& phase) {
    const Answer answer = save("advance");
    ASSERT_TRUE(answer.ok) << "into " << phase << ": " << error_of(answer);
    ASSERT_EQ(answer.value["phase"], phase);
}

// From the preseason, or from within the regular season, to the season's review.
inline void close_season(NewSave& save, std::int64_t year) {
    if (save.db().query_value<std::string>("SELECT phase FROM game WHERE id = 1") == "preseason")
        advance_to(save, "regular_season");
    ASSERT_TRUE(save("sim", {{"scope", "phase"}}).ok);
    advance_to(save, "postseason");
    for (int round = 0; round < 40; ++round) {
        if (save.db().query_value<bool>("SELECT EXISTS (SELECT 1 FROM brackets WHERE stage = 'final' AND year = ?1 "
                                        "AND champion_id IS NOT NULL)",
                                        year))
            break;
        ASSERT_TRUE(save("sim", {{"scope", "round"}}).ok);
    }
    advance_to(save, "postseason_wrap");
}

// From the season's review to the next preseason.
inline void finish_year(NewSave& save) {
    for (const char* phase : {"program_investment", "roster_attrition", "recruiting"}) advance_to(save, phase);
    save.db().execute("UPDATE game SET recruiting_week = 6");  // signing belongs to the recruiting screens
    for (const char* phase : {"class_rankings", "development", "preseason"}) advance_to(save, phase);
}

}  // namespace bt::test
