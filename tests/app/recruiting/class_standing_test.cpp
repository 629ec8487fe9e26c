/*
 * Checks where one program's class stands in a year when commitments up to a given wave are
 * counted. The standing is a rank with rounded points; order goes by the unrounded sum, then by
 * school name. A missing or unknown program gets zero for both.
 */
#include "app/recruiting/class_standing.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "tests/app/recruiting/recruiting_week_fixture.hpp"

namespace bt {
namespace {

using recruiting::ClassStanding;

// Schools by name: Central College (3), North State (1), South Tech (2).
struct ClassStandingThroughAWave : test::RecruitingWeek {
    void commit(std::int64_t recruit, std::int64_t program, std::int64_t wave, std::int64_t year = 2030) {
        db.execute("INSERT INTO commitments (recruit_id, program_id, year, wave) VALUES (?1, ?2, ?3, ?4)", recruit,
                   program, year, wave);
    }
};

TEST_F(ClassStandingThroughAWave, CountsTheYearsCommitmentsThroughTheWave) {
    // Recruit 100 becomes number 1, 101 number 2 and so on, which makes the points below easy to
    // follow.
    for (std::int64_t id = 100; id < 110; ++id)
        db.execute("UPDATE players SET national_rank = ?1 WHERE id = ?2", id - 99, id);
    db.execute("UPDATE players SET national_rank = NULL WHERE id = 109");
    commit(101, 2, 1);  // rank 2: 99.7
    commit(100, 1, 2);  // rank 1: 100
    commit(102, 3, 3);  // rank 3: 99.4009
    commit(103, 3, 3);  // rank 4: 99.1027
    // Belongs to another year and must leave program 2 at 99.7 for 2030.
    commit(104, 2, 1, 2029);
    commit(109, 1, 1);  // no national rank

    // The largest wave number possible, so the limit shuts out no commitment.
    constexpr std::int64_t kEvery = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* name;
        std::optional<std::int64_t> program;
        std::int64_t wave;
        ClassStanding standing;
    };
    // After wave 2, programs 1 and 2 both show 100 points, but 100 beats 99.7 before rounding. In
    // wave 3, 99.4009 + 99.1027 = 198.5036 shows as 199.
    const Case cases[] = {
        {"no program", std::nullopt, kEvery, {0, 0}},
        {"before the first wave the school names decide", 1, 0, {2, 0}},
        {"before the first wave, the first school", 3, 0, {1, 0}},
        {"wave 1", 2, 1, {1, 100}},
        {"wave 1, nothing yet", 1, 1, {3, 0}},
        {"wave 1, tied at 0 with a later school", 3, 1, {2, 0}},
        {"wave 2", 1, 2, {1, 100}},
        {"wave 2, second", 2, 2, {2, 100}},
        {"wave 3", 3, 3, {1, 199}},
        {"every wave", 1, kEvery, {2, 100}},
        {"a program that is not in the table", 99, kEvery, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rank_classes_through_wave(db, 2030, c.program, c.wave), c.standing) << c.name;
}

TEST_F(ClassStandingThroughAWave, EqualPointsRankByTheSchoolName) {
    db.execute("UPDATE players SET national_rank = 7 WHERE id IN (100, 101)");
    commit(100, 2, 1);
    commit(101, 1, 1);
    // Rank 7 is worth about 98.21, shown as 98; North State precedes South Tech.
    EXPECT_EQ(rank_classes_through_wave(db, 2030, 1, 1), (ClassStanding{1, 98}));
    EXPECT_EQ(rank_classes_through_wave(db, 2030, 2, 1), (ClassStanding{2, 98}));
    EXPECT_EQ(write_class_rank({2, 98}).dump(), R"({"rank":2,"points":98})");
}

}  // namespace
}  // namespace bt
