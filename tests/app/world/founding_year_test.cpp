/*
 * Checks how copy_back_class brings one signed class from a working copy of a save into the save
 * itself. Each test starts from a Founding, whose two databases share a schema but hold different
 * players for class 2029. One test lets the copying succeed and compares the save with the copy;
 * the other forces an error and compares the save with its own earlier rows.
 */
#include "app/world/founding_year.hpp"

#include <gtest/gtest.h>

#include "app/db/backup.hpp"
#include "support/app_error.hpp"
#include "support/save_db.hpp"

namespace bt {
namespace {

std::vector<db::Row> class_rows(db::Connection& db, std::int64_t hs_class) {
    // Ordering by id lets the tests compare two results row by row, and SELECT * takes in columns
    // that are added to the table later.
    return db.query("SELECT * FROM players WHERE hs_class = ?1 ORDER BY id", hs_class);
}

// Freshmen 1 and 2 of class 2029 in the save; the copy signs its own class (ids 2, 7 and 9, one of them
// with stars and ranks) and leaves one recruit unsigned.
struct Founding {
    db::Connection save = test::memory_save();
    db::Connection copy = db::Connection::open_in_memory();

    Founding() {
        test::insert_small_world(save);
        save.execute("UPDATE players SET hs_class = 2029 WHERE id IN (1, 2)");
        // The backup runs after the update, so the copy has the same class 2029 and its DELETE
        // finds those freshmen. Id 2 is then used again for another player, so the save's old row
        // must go before the new one can be inserted.
        db::backup(save, copy);
        copy.execute_script(R"sql(
            DELETE FROM players WHERE hs_class = 2029;
            INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, hs_class,
                                 hometown, home_state, home_lat, home_lon, potential, stamina, fastball, offspeed,
                                 control, iq, stars, national_rank, position_rank) VALUES
                (9, 2, 'rostered', 'Ty', 'Nine', 'SP', 'L', 'L', 2029, 'Ames', 'IA', 42.0, -93.6, 'A-', 500, 510, 520, 530, 540, 5, 1, 1);
            INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, hs_class,
                                 hometown, home_state, home_lat, home_lon, contact, power, eye, speed, c_glove,
                                 if_glove, of_glove, arm) VALUES
                (2, 1, 'rostered', 'Walk', 'On', 'C', 'R', 'R', 2029, 'Ames', 'IA', 42.0, -93.6, 300, 300, 300, 300, 300, 300, 300, 300),
                (7, 1, 'rostered', 'Sev', 'En', 'CF', 'R', 'R', 2029, 'Ames', 'IA', 42.0, -93.6, 400, 400, 400, 400, 400, 400, 400, 400),
                (8, NULL, 'unsigned', 'Left', 'Over', 'CF', 'R', 'R', 2029, 'Ames', 'IA', 42.0, -93.6, 400, 400, 400, 400, 400, 400, 400, 400);
        )sql");
    }
};

TEST(FoundingYear, TheSignedClassReplacesTheTemplateFreshmenColumnForColumn) {
    Founding f;
    const auto others = class_rows(f.save, 2027);
    copy_back_class(f.save, f.copy, 2029);

    const auto copied = class_rows(f.save, 2029);
    // Done after the copying, so that the unsigned recruit 8 was still there to be passed over.
    // What remains of the class is players 2, 7 and 9.
    f.copy.execute("DELETE FROM players WHERE status <> 'rostered'");
    const auto expected = class_rows(f.copy, 2029);
    ASSERT_EQ(copied.size(), 3U);
    for (std::size_t i = 0; i < copied.size(); ++i) EXPECT_EQ(copied[i].values(), expected[i].values()) << i;
    EXPECT_EQ(copied[0].get<std::int64_t>(0), 2);
    EXPECT_EQ(copied[2].get<std::int64_t>(0), 9);
    // Other classes are untouched.
    const auto after = class_rows(f.save, 2027);
    ASSERT_EQ(after.size(), others.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].values(), others[i].values());
}

TEST(FoundingYear, AFailedCopyBackKeepsTheTemplateFreshmen) {
    Founding f;
    const auto before = class_rows(f.save, 2029);
    // A class player whose program the save does not have fails the insert after the delete.
    f.copy.execute("UPDATE players SET program_id = 44 WHERE id = 9");
    EXPECT_NE(test::error_text([&] { copy_back_class(f.save, f.copy, 2029); }), "");
    const auto after = class_rows(f.save, 2029);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].values(), before[i].values());
    // Restoring the rows isn't enough: the failed call must also end its transaction.
    EXPECT_FALSE(f.save.in_transaction());
}

}  // namespace
}  // namespace bt
