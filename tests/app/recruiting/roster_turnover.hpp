#pragma once
// A new save's user at program 1, moved straight to roster turnover (the season itself is not played).

#include <gtest/gtest.h>

#include "support/new_save.hpp"

namespace bt::test {

inline void take_program_into_roster_turnover(NewSave& save) {
    const Answer chosen = save.choose_program(1);
    ASSERT_TRUE(chosen.ok) << error_of(chosen);
    save.db().execute("UPDATE game SET phase = 'roster_attrition' WHERE id = 1");
}

}  // namespace bt::test
