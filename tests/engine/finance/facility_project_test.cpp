/*
 * Checks what a facility project costs, when it is ready and when it is refused. The terms name
 * the level after the project, the cost and the ready year. A check returns either these terms or
 * a refusal, and the refusal table fixes which reason wins when several apply.
 */
#include "engine/finance/facility_project.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace bt {
namespace {

using enum FacilityKind;
using Check = std::variant<ProjectTerms, BudgetRefusal>;

TEST(FacilityProject, CostsAndReadyYears) {
    struct Case {
        FacilityKind kind;
        std::uint8_t level;
        bool renovation;
        ProjectTerms terms;
    };
    const Case cases[] = {
        {Stadium, 1, false, {2, 2'500'000, 2031}},  // up to 3,000,000: the next year
        {Stadium, 2, false, {3, 5'000'000, 2032}},  // dearer: two years
        {Indoor, 3, false, {4, 5'500'000, 2032}},
        {Clubhouse, 2, false, {3, 1'600'000, 2031}},
        {Field, 0, false, {1, 250'000, 2031}},
        {Stadium, 4, true, {4, 4'200'000, 2031}},  // 35% of the current level, always one year
        {Stadium, 5, true, {5, 7'000'000, 2031}},
        {Field, 1, true, {1, 87'500, 2031}},
        {Clubhouse, 3, true, {3, 560'000, 2031}},
    };
    for (const Case& c : cases) {
        // An upgrade moves to the next level, while a renovation keeps the level and is priced
        // from it: 35% of 12,000,000 is 4,200,000 for a stadium at level 4.
        const ProjectTerms terms =
            c.renovation ? renovation_terms(c.kind, c.level, 2030) : upgrade_terms(c.kind, c.level, 2030);
        EXPECT_EQ(terms, c.terms) << to_text(c.kind) << int(c.level) << c.renovation;
    }
    // The ready year is held at the largest number, where adding two years would overflow.
    EXPECT_EQ(upgrade_terms(Stadium, 3, std::numeric_limits<std::int64_t>::max()).ready_year,
              std::numeric_limits<std::int64_t>::max());
}

TEST(FacilityProject, RefusalsInOrder) {
    const std::vector<FacilityKind> field_open{Field};
    struct Case {
        const char* name;
        FacilityKind kind;
        bool renovation;
        std::uint8_t level;
        std::vector<FacilityKind> open;
        std::int64_t reserves;
        Check expected;
    };
    // The order is nothing to renovate, top level, already under construction, then money. The
    // early rows break several rules at once to show this, such as a field at level 5 with an open
    // project and no reserves. An open project blocks only its own kind, so the row one dollar
    // short has a stadium under way and still fails on money alone. Reserves equal to the cost are
    // enough.
    const Case cases[] = {
        {"renovating nothing, however rich", Indoor, true, 0, {}, 1'000'000'000, kNothingToRenovate},
        {"renovating nothing under way", Field, true, 0, field_open, 0, kNothingToRenovate},
        {"the top level before the projects", Field, false, 5, field_open, 0, kAlreadyAtTopLevel},
        {"above the top level", Field, false, 7, {}, 1'000'000'000, kAlreadyAtTopLevel},
        {"renovating during an upgrade", Field, true, 3, field_open, 1'000'000'000, kAlreadyUnderConstruction},
        {"a second upgrade", Field, false, 3, field_open, 1'000'000'000, kAlreadyUnderConstruction},
        {"one dollar short", Field, false, 3, {Stadium}, 2'499'999, kNotEnoughInReserves},
        {"negative reserves", Field, true, 3, {}, -1, kNotEnoughInReserves},
        {"the whole reserves", Field, false, 3, {Stadium}, 2'500'000, ProjectTerms{4, 2'500'000, 2031}},
        {"a renovation while another kind is built", Indoor, true, 2, field_open, 350'000,
         ProjectTerms{2, 350'000, 2031}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(check_facility_project(c.kind, c.renovation, c.level, c.open, c.reserves, 2030), c.expected)
            << c.name;
    }
}

}  // namespace
}  // namespace bt
