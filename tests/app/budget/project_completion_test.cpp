/*
 * Checks, on a new save for each case, what complete_facility_projects does to a program's field
 * when a year is completed. A case goes in as project rows, the function runs once for 2031, and
 * the facility row and the number of open projects are read back with SQL. The expected values sit
 * in one table, so another rule needs only another row.
 */
#include "app/budget/project_completion.hpp"

#include <gtest/gtest.h>

#include "support/test_save.hpp"

namespace bt {
namespace {

// Level and year compare as one value, so a level that rises without its year moving fails the
// case.
struct FacilityState {
    std::int64_t level;
    std::int64_t opened_year;
    friend bool operator==(const FacilityState&, const FacilityState&) = default;
};

// Program 1's field at level 2 opened in 2010; each case adds its projects and completes the year 2031.
TEST(CompleteFacilityProjects, ReadyProjectsOpenAtTheirHighestLevelAndClose) {
    struct Project {
        std::int64_t to_level;
        std::int64_t ready_year;
        std::int64_t done;
    };
    struct Case {
        const char* name;
        std::vector<Project> projects;
        FacilityState field;
        std::int64_t open_after;
    };
    // A project ready in 2030 still gives opened_year 2031, the year being completed. Where two
    // are ready, level 4 is inserted before level 3, so an update in which the last row wins would
    // end at 3 and fail.
    const Case cases[] = {
        {"no project", {}, {2, 2010}, 0},
        {"ready this year", {{3, 2031, 0}}, {3, 2031}, 0},
        {"ready earlier", {{3, 2030, 0}}, {3, 2031}, 0},
        {"two ready, the highest counts", {{4, 2031, 0}, {3, 2030, 0}}, {4, 2031}, 0},
        {"ready next year stays open", {{3, 2032, 0}}, {2, 2010}, 1},
        {"one ready, one not", {{3, 2031, 0}, {4, 2032, 0}}, {3, 2031}, 1},
        {"a closed project is history", {{5, 2029, 1}}, {2, 2010}, 0},
    };
    for (const auto& c : cases) {
        Session session;
        test::TestSave save{session};
        db::Connection& db = save.db();
        // The stadium shares the program and the other field shares the kind, so an update that
        // misses either filter changes one of them and the count of 2 below fails.
        db.execute(
            "INSERT INTO facilities (program_id, kind, level, opened_year) VALUES (1, 'field', 2, 2010), "
            "(1, 'stadium', 1, 2012), (2, 'field', 1, 2015)");
        for (const auto& p : c.projects)
            db.execute(
                "INSERT INTO projects (program_id, kind, to_level, cost, started_year, ready_year, done) "
                "VALUES (1, 'field', ?1, 100, 2029, ?2, ?3)",
                p.to_level, p.ready_year, p.done);
        complete_facility_projects(db, 2031);
        const auto field =
            db.query_one("SELECT level, opened_year FROM facilities WHERE program_id = 1 AND kind = 'field'");
        EXPECT_EQ((FacilityState{field.get<std::int64_t>(0), field.get<std::int64_t>(1)}), c.field) << c.name;
        EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM projects WHERE done = 0"), c.open_after) << c.name;
        EXPECT_EQ(db.query_value<std::int64_t>(
                      "SELECT COUNT(*) FROM facilities WHERE (program_id = 1 AND kind = 'stadium' AND level = 1 AND "
                      "opened_year = 2012) OR (program_id = 2 AND level = 1 AND opened_year = 2015)"),
                  2)
            << c.name << ": other facilities are untouched";
    }
}

}  // namespace
}  // namespace bt
