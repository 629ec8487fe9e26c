#pragma once
// The program: one window "main" showing the embedded interface, the commands bridged from the page
// to the dispatcher, and the start-up hook, until the user quits or closes the window.

#include "desktop/test_run.hpp"

namespace bt::desktop {

// Runs the event loop on the calling (main) thread; returns the exit code.
int run_application(const TestRun& test_run);

}  // namespace bt::desktop
