// Closing a save empties its write-ahead log into the file, even while another connection (a listing
// of the saves, say) has the file open and SQLite would keep the log when the save's connection goes.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/db/save_db.hpp"
#include "support/new_save.hpp"

namespace bt {
namespace {
namespace fs = std::filesystem;

TEST(WriteAheadLog, ClosingASaveEmptiesItsLog) {
    test::NewSave save;
    ASSERT_TRUE(save.choose_program(5).ok);
    ASSERT_TRUE(save("advance").ok);
    ASSERT_TRUE(save("sim", {{"scope", "day"}}).ok);

    db::Connection reader = db::open_save_readonly(save.file());
    EXPECT_EQ(reader.query_value<std::int64_t>("SELECT COUNT(*) FROM programs"), 310);
    const fs::path log = save.file().string() + "-wal";
    ASSERT_TRUE(fs::exists(log));
    ASSERT_GT(fs::file_size(log), 0U);

    ASSERT_TRUE(save("close_save").ok);
    EXPECT_TRUE(!fs::exists(log) || fs::file_size(log) == 0) << fs::file_size(log) << " bytes left in the log";
    // Everything the log held is in the file.
    EXPECT_GT(reader.query_value<std::int64_t>("SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL"), 0);
}

}  // namespace
}  // namespace bt
