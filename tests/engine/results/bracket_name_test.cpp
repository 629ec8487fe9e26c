/*
 * Checks the display name built for a bracket from its stage, number and labels.
 */
#include "engine/results/bracket_name.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(BracketDisplayName, EveryStage) {
    struct Case {
        BracketNameParts parts;
        const char* name;
    };
    // Conference number 71 is ambiguous: it reads as Tournament unless the flag after the
    // conference name is set, which makes it Pod 1, while 72 is Pod 2 without the flag. Empty
    // labels leave their leading space in the result.
    const Case cases[] = {
        {{"conference", 70, "ABC"}, "ABC Championship"},
        {{"conference", 71, "ABC"}, "ABC Tournament"},
        {{"conference", 71, "ABC", true}, "ABC Pod 1"},
        {{"conference", 72, "ABC"}, "ABC Pod 2"},
        {{"conference", 71, ""}, " Tournament"},
        {{"regional", 3, "", false, "Lakeview"}, "Lakeview Regional"},
        {{"regional", 3, "", false, ""}, " Regional"},
        {{"super", 1, "", false, "Lakeview"}, "Lakeview Super Regional"},
        {{"cws", 2, "", false, "", "CS", "Finals"}, "CS Bracket 2"},
        {{"final", 1, "", false, "", "CS", "The Finals"}, "The Finals"},
    };
    for (const Case& c : cases) EXPECT_EQ(bracket_display_name(c.parts), c.name) << c.name;
}

}  // namespace
}  // namespace bt
