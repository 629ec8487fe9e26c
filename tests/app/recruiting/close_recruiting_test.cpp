/*
 * Checks the step that ends recruiting for the year. Closing fills rosters below their limit with
 * generated walk-ons, marks the year's leftover recruits as unsigned and moves the game from
 * recruiting week 5 to 6. The tests set roster limits in the programs table, close, and inspect
 * the players; savepoints let one test close several times from the same starting state.
 */
#include "app/recruiting/close_recruiting.hpp"

#include <string>

#include <gtest/gtest.h>

#include "support/app_error.hpp"
#include "tests/app/recruiting/recruiting_week_fixture.hpp"

namespace bt {
namespace {

// Programs 1 (three rostered), 2 (two) and 3 (none), recruits 100-109 of 2030 unsigned so far.
struct CloseRecruiting : test::RecruitingWeek {
    CloseRecruiting() { db.execute("UPDATE game SET recruiting_week = 5 WHERE id = 1"); }

    // Loads the game row anew on each call, so a close after a rollback works from the restored
    // week.
    void close() { close_recruiting(db, load_game_row(db)); }
    std::int64_t rostered(std::int64_t program) {
        return db.query_value<std::int64_t>(
            "SELECT COUNT(*) FROM players WHERE program_id = ?1 AND status = 'rostered'", program);
    }
    // The walk-ons of a program as text: name, position and ratings, in id order.
    std::string walk_ons(std::int64_t program) {
        std::string out;
        // Ids above 109 belong to players the close created. The fallback to stamina is needed
        // because joining text with a NULL in SQL makes the whole result NULL.
        for (const auto& row : db.query("SELECT first_name || last_name || position || IFNULL(contact, stamina) "
                                        "FROM players WHERE program_id = ?1 AND id > 109 ORDER BY id",
                                        program))
            out += row.get<std::string>(0) + ";";
        return out;
    }
};

TEST_F(CloseRecruiting, FillsShortRostersAndLeavesFullOnesAlone) {
    struct Case {
        const char* name;
        std::int64_t limit_1, limit_2, limit_3;
        std::int64_t walk_ons_1, walk_ons_2, walk_ons_3;
    };
    // With 3, 2 and 0 players on the rosters, limits of 6, 4 and 3 leave 3, 2 and 3 places to
    // fill. A roster over its limit gets no one.
    const Case cases[] = {
        {"at the limit", 3, 2, 0, 0, 0, 0},
        {"above the limit", 1, 0, 0, 0, 0, 0},
        {"one short", 4, 2, 0, 1, 0, 0},
        {"a few short each", 6, 4, 3, 3, 2, 3},
    };
    for (const Case& c : cases) {
        db.execute("SAVEPOINT s");
        db.execute("UPDATE programs SET roster_limit = CASE id WHEN 1 THEN ?1 WHEN 2 THEN ?2 ELSE ?3 END", c.limit_1,
                   c.limit_2, c.limit_3);
        close();
        EXPECT_EQ(count("SELECT COUNT(*) FROM players WHERE id > 109 AND program_id = 1"), c.walk_ons_1) << c.name;
        EXPECT_EQ(count("SELECT COUNT(*) FROM players WHERE id > 109 AND program_id = 2"), c.walk_ons_2) << c.name;
        EXPECT_EQ(count("SELECT COUNT(*) FROM players WHERE id > 109 AND program_id = 3"), c.walk_ons_3) << c.name;
        // Walk-ons join the roster as members of the 2030 class, but without stars or any rank.
        EXPECT_EQ(count("SELECT COUNT(*) FROM players WHERE id > 109 AND (status <> 'rostered' OR hs_class <> 2030 "
                        "OR stars IS NOT NULL OR national_rank IS NOT NULL OR position_rank IS NOT NULL)"),
                  0)
            << c.name;
        EXPECT_EQ(count("SELECT recruiting_week FROM game"), 6) << c.name;
        // Rolling back restores the data but leaves the savepoint open, so it must be released as
        // well before the next case opens its own.
        db.execute("ROLLBACK TO s");
        db.execute("RELEASE s");
    }
}

TEST_F(CloseRecruiting, LeftoverRecruitsOfTheYearGoUnsigned) {
    // One recruit has signed and the next belongs to a later class; closing must leave both as
    // they are.
    db.execute("UPDATE players SET status = 'rostered', program_id = 2 WHERE id = 100");
    db.execute("UPDATE players SET hs_class = 2031 WHERE id = 101");
    close();
    EXPECT_EQ(count("SELECT COUNT(*) FROM players WHERE id BETWEEN 102 AND 109 AND status = 'unsigned'"), 8);
    EXPECT_EQ(db.query_value<std::string>("SELECT status FROM players WHERE id = 100"), "rostered");
    EXPECT_EQ(db.query_value<std::string>("SELECT status FROM players WHERE id = 101"), "recruit");
    EXPECT_GE(rostered(1), 34);
    EXPECT_GE(rostered(2), 34);
}

TEST_F(CloseRecruiting, EachProgramDrawsItsWalkOnsFromItsOwnStream) {
    db.execute("SAVEPOINT s");
    db.execute("UPDATE programs SET roster_limit = 5");
    close();
    const std::string second = walk_ons(2);
    // Without this, two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(second.empty());
    db.execute("ROLLBACK TO s");
    // Program 1 needs many more this time; program 2's walk-ons stay the same.
    db.execute("UPDATE programs SET roster_limit = CASE id WHEN 1 THEN 20 ELSE 5 END");
    close();
    EXPECT_EQ(walk_ons(2), second);
    db.execute("RELEASE s");
}

TEST_F(CloseRecruiting, ADamagedPositionEndsTheClose) {
    // An unknown position stops the close with an error instead of being passed over.
    db.execute("UPDATE players SET position = 'QB' WHERE id = 4");
    EXPECT_EQ(test::error_text([&] { close(); }), "save file is damaged: unknown position: QB");
}

}  // namespace
}  // namespace bt
