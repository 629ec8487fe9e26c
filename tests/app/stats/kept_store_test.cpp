// The rule of the kept stores on a store that only notes what it was asked to file, over an archive of
// bare years: the season close files only the closed year onto a store that stands for every year before
// it, and every year again onto one that does not; the opening files every year again only when the store
// does not stand and the stores it is filed from do.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/stats/kept_store.hpp"
#include "support/save_db.hpp"

namespace bt {
namespace {

struct KeptStoreRule : ::testing::Test {
    void SetUp() override {
        db.execute("CREATE TEMP TABLE archive_years (year INTEGER NOT NULL)");
        db.execute("CREATE TEMP TABLE sources (standing INTEGER NOT NULL)");
        db.execute("INSERT INTO sources (standing) VALUES (1)");
    }

    void archive(std::initializer_list<std::int64_t> years) {
        for (const std::int64_t year : years) db.execute("INSERT INTO archive_years (year) VALUES (?1)", year);
    }
    void mark(std::optional<std::int64_t> through) {
        db.execute("UPDATE kept_records SET stories_through = ?1 WHERE id = 1", through);
    }

    // Files a year as "year N", and every year as "every", standing then through the archive's last year.
    KeptStore store() {
        return {
            .through = "stories_through",
            .archive = "archive_years",
            .sound = "k.usable = 1",
            .needs = [](db::Connection& c) { return c.query_value<bool>("SELECT standing FROM sources"); },
            .file_year = [this](db::Connection&, std::int64_t year) { filed.push_back(fmt::format("year {}", year)); },
            .file_every_year =
                [this](db::Connection& c) {
                    filed.push_back("every");
                    return c.query_value<std::optional<std::int64_t>>("SELECT MAX(year) FROM archive_years");
                },
        };
    }

    db::Connection db = test::memory_save();
    std::vector<std::string> filed;
};

TEST_F(KeptStoreRule, TheCloseFilesOnlyTheClosedYearOntoAStoreThatStandsForEveryYearBeforeIt) {
    struct Case {
        const char* what;
        std::int64_t first_year;  // archived through 2002, the year closing
        std::optional<std::int64_t> through;
        bool sound;
        bool sources;
        const char* filed;
    };
    const Case cases[] = {
        {"standing through the year before", 2000, 2001, true, true, "year 2002"},
        {"the save's first close", 2002, std::nullopt, true, true, "year 2002"},
        {"a close missed", 2000, 2000, true, true, "every"},
        {"ahead of the archive", 2000, 2002, true, true, "every"},
        {"never filed", 2000, std::nullopt, true, true, "every"},
        {"unsound", 2000, 2001, false, true, "every"},
        {"its sources not standing", 2000, 2001, true, false, "every"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.execute("DELETE FROM archive_years");
        for (std::int64_t year = c.first_year; year <= 2002; ++year) archive({year});
        mark(c.through);
        db.execute("UPDATE kept_records SET usable = ?1 WHERE id = 1", c.sound);
        db.execute("UPDATE sources SET standing = ?1", c.sources);
        filed.clear();
        EXPECT_EQ(file_closed_year(db, store(), 2002), std::string(c.filed) == "every");
        EXPECT_EQ(filed, std::vector<std::string>{c.filed});
        EXPECT_EQ(kept_through(db, store()), 2002);
    }
}

TEST_F(KeptStoreRule, TheOpeningFilesEveryYearOnlyWhenTheStoreDoesNotStandAndItsSourcesDo) {
    archive({2000, 2001});
    mark(2001);
    repair_kept_store(db, store());
    EXPECT_TRUE(filed.empty()) << "standing";

    db.execute("UPDATE sources SET standing = 0");
    archive({2002});
    repair_kept_store(db, store());
    EXPECT_TRUE(filed.empty()) << "its sources not standing";
    EXPECT_FALSE(kept_store_current(db, store()));

    db.execute("UPDATE sources SET standing = 1");
    repair_kept_store(db, store());
    EXPECT_EQ(filed, std::vector<std::string>{"every"});
    EXPECT_TRUE(kept_store_current(db, store()));
}

TEST_F(KeptStoreRule, AStoreIsReadOnlyWhileItGoesAsFarAsTheKeptRecords) {
    archive({2000, 2001});
    mark(2001);
    db.execute("UPDATE kept_records SET through_year = 2000 WHERE id = 1");
    EXPECT_TRUE(kept_store_current(db, store()));
    EXPECT_FALSE(kept_store_readable(db, store()));
    db.execute("UPDATE kept_records SET through_year = 2001 WHERE id = 1");
    EXPECT_TRUE(kept_store_readable(db, store()));
}

}  // namespace
}  // namespace bt
