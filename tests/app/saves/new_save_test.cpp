#include "tests/support/new_save.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

std::string programs_and_players(db::Connection& db) {
    std::string out;
    for (const auto& row :
         db.query("SELECT p.id, p.school, COUNT(x.id), SUM(x.hs_class), MIN(x.last_name) FROM programs p "
                  "JOIN players x ON x.program_id = p.id GROUP BY p.id ORDER BY p.id")) {
        out += std::to_string(row.get<std::int64_t>(0)) + row.get<std::string>(1) +
               std::to_string(row.get<std::int64_t>(2)) + std::to_string(row.get<std::int64_t>(3)) +
               row.get<std::string>(4) + "\n";
    }
    return out;
}

// The helper's save is a real new save, open in its session; a second one with the same seed is the same
// world in a home of its own.
TEST(NewSave, IsANewBuiltInSaveOpenInItsSession) {
    test::NewSave first;
    EXPECT_EQ(first.id, "test-save");
    ASSERT_TRUE(first.harness.session.save);
    EXPECT_EQ(first.db().query_value<std::int64_t>("SELECT COUNT(*) FROM programs"), 310);
    EXPECT_EQ(first.db().query_value<std::int64_t>("SELECT seed FROM game"), test::kNewSaveSeed);
    EXPECT_TRUE(std::filesystem::exists(first.file()));

    test::NewSave second;
    EXPECT_NE(second.home.path(), first.home.path());
    EXPECT_EQ(programs_and_players(second.db()), programs_and_players(first.db()));
    second.db().execute("UPDATE programs SET school = 'Changed' WHERE id = 1");
    EXPECT_NE(programs_and_players(second.db()), programs_and_players(first.db()));
}

}  // namespace
}  // namespace bt
