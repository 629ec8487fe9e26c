#pragma once
// A scripted run of the real program for the end-to-end test: once the page has loaded, run a
// script in the page, print its result, save a snapshot of the page, then end the way a user would.

#include <gtk/gtk.h>
#include <optional>
#include <string>
#include <webkit2/webkit2.h>

namespace bt::desktop {

struct TestRun {
    std::optional<std::string> script_file;    // an async function body, run in the page
    std::optional<std::string> snapshot_file;  // PNG of the visible page
    std::string end;                           // "", "close" (the window) or "menu-quit"
};

// Prints "result: {json}" or "error: {text}" and "snapshot: {file}" on standard output.
void start_test_run(WebKitWebView* view, GtkWindow* window, GtkWidget* quit_item, TestRun run);

}  // namespace bt::desktop
