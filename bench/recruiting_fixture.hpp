#pragma once
// The recruiting world every recruiting benchmark starts from: the built-in league (310 programs) with its
// template freshmen removed as a new world's founding year removes them, so about 3,500 recruits fill the
// open spots, in the recruiting phase with the user at a chosen program. Made once per run; a benchmark
// copies the file it needs and opens the copy.

#include <filesystem>
#include <string>

#include "app/db/save_db.hpp"
#include "app/db/transaction.hpp"
#include "app/recruiting/recruiting_cycle.hpp"
#include "app/world/create_world.hpp"
#include "app/world/ensure_world.hpp"
#include "tests/support/temp_folder.hpp"

namespace bench {

class RecruitingFixture {
public:
    static constexpr std::int64_t kSeed = 2027;
    static constexpr std::int64_t kYear = 2027;
    static constexpr std::int64_t kUserProgram = 1;

    static const RecruitingFixture& get() {
        static const RecruitingFixture fixture;
        return fixture;
    }

    // The world at the start of recruiting, before its class is made.
    const std::filesystem::path& before_class() const { return before_class_; }
    // The same world with the year's class written and week 1 open.
    const std::filesystem::path& with_class() const { return with_class_; }

    // A private copy of one of the files above, opened as a save.
    bt::db::Connection open_copy(const std::filesystem::path& source, const std::string& name) const {
        const std::filesystem::path copy = folder_ / (name + ".sqlite");
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(copy.string() + suffix);
        std::filesystem::copy_file(source, copy);
        return bt::db::open_save_db(copy);
    }

    RecruitingFixture(const RecruitingFixture&) = delete;
    RecruitingFixture& operator=(const RecruitingFixture&) = delete;
    ~RecruitingFixture() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    RecruitingFixture() {
        folder_ = bt::test::make_temp_folder("bt-bench-recruiting");
        before_class_ = folder_ / "before-class.sqlite";
        with_class_ = folder_ / "with-class.sqlite";
        {
            bt::db::Connection connection = bt::db::open_save_db(before_class_);
            connection.execute(
                "INSERT INTO game (id, name, seed, created_at, year, phase) "
                "VALUES (1, 'Bench', ?1, datetime('now'), ?2, 'preseason')",
                kSeed, kYear);
            bt::create_world(connection, kSeed, kYear, bt::builtin_universe());
            bt::ensure_world(connection);
            bt::db::Transaction tx(connection);
            connection.execute("DELETE FROM players WHERE hs_class = ?1", kYear - 1);
            connection.execute("UPDATE game SET phase = 'recruiting', user_program_id = ?1 WHERE id = 1", kUserProgram);
            tx.commit();
            connection.execute("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        bt::db::Connection connection = open_copy(before_class_, "with-class");
        bt::db::Transaction tx(connection);
        bt::start_recruiting_class(connection, kSeed, kYear);
        tx.commit();
        connection.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }

    std::filesystem::path folder_;
    std::filesystem::path before_class_;
    std::filesystem::path with_class_;
};

}  // namespace bench
