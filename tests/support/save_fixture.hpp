#pragma once
// A test with its own data folder, the test save open in a Session, and a command context to call
// commands through: `test::call(ctx, "game_state")`, `db.execute(...)`.

#include <gtest/gtest.h>

#include "app/command/dispatcher.hpp"
#include "support/temp_home.hpp"
#include "support/test_save.hpp"

namespace bt::test {

struct SaveFixture : ::testing::Test {
    TempHome home;
    Session session;
    HeadlessShell shell;
    Context ctx{session, shell};
    TestSave save{session};
    db::Connection& db = save.db();
};

}  // namespace bt::test
