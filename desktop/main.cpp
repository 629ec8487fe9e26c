// The game's program: one window showing the embedded interface.
//
//   brenlow-tambrel
//
// For the end-to-end test only: --test-script FILE (an async function body run in the page once it
// has loaded; its result is printed), --test-snapshot FILE (a PNG of the page), --test-end close|menu-quit.

#include <cstdio>
#include <gtk/gtk.h>
#include <string>

#include "app/host/memory.hpp"
#include "desktop/application.hpp"

int main(int argc, char** argv) {
    bt::share_one_heap();
    gtk_init(&argc, &argv);
    bt::desktop::TestRun test_run;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 < argc && option == "--test-script")
            test_run.script_file = argv[++i];
        else if (i + 1 < argc && option == "--test-snapshot")
            test_run.snapshot_file = argv[++i];
        else if (i + 1 < argc && option == "--test-end")
            test_run.end = argv[++i];
        else {
            std::fprintf(
                stderr,
                "usage: brenlow-tambrel [--test-script FILE] [--test-snapshot FILE] [--test-end close|menu-quit]\n");
            return 2;
        }
    }
    if (test_run.end != "" && test_run.end != "close" && test_run.end != "menu-quit") {
        std::fprintf(stderr, "--test-end takes close or menu-quit\n");
        return 2;
    }
    return bt::desktop::run_application(test_run);
}
