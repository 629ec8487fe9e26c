/*
 * Drives a scripted run as a chain of main-thread callbacks: page loaded, script, snapshot, end.
 * Each step starts the next from its own completion callback, because WebKit answers
 * asynchronously. A step without its file is skipped, and a failed script or snapshot prints its
 * error and the chain still goes on to the end action. All steps share one State, passed along as
 * the callback data.
 */
#include "desktop/test_run.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "desktop/gtk_util.hpp"

namespace bt::desktop {
namespace {

struct State {
    WebKitWebView* view;
    GtkWindow* window;
    GtkWidget* quit_item;
    TestRun run;
    // Set at the first finished load, so a reload or a later navigation does not start the run
    // again.
    bool started = false;
};

// With an empty `end` neither line applies and the program keeps running.
void finish(State& state) {
    if (state.run.end == "close") gtk_window_close(state.window);
    if (state.run.end == "menu-quit") gtk_menu_item_activate(GTK_MENU_ITEM(state.quit_item));
}

void take_snapshot(State& state) {
    if (!state.run.snapshot_file) {
        finish(state);
        return;
    }
    webkit_web_view_get_snapshot(
        state.view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
        [](GObject* view, GAsyncResult* result, gpointer data) {
            auto& state = *static_cast<State*>(data);
            GError* error = nullptr;
            cairo_surface_t* surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(view), result, &error);
            // A null surface means that `error` was set; it is owned here and must be freed.
            if (surface == nullptr) {
                std::printf("snapshot error: %s\n", error->message);
                g_error_free(error);
            } else {
                const bool written =
                    cairo_surface_write_to_png(surface, state.run.snapshot_file->c_str()) == CAIRO_STATUS_SUCCESS;
                cairo_surface_destroy(surface);
                std::printf("%s: %s\n", written ? "snapshot" : "snapshot error", state.run.snapshot_file->c_str());
            }
            // Flushed before the end action, since output to a pipe is buffered and a reader may
            // be waiting for these lines.
            std::fflush(stdout);
            finish(state);
        },
        &state);
}

void run_script(State& state) {
    std::ifstream in(*state.run.script_file);
    std::stringstream body;
    body << in.rdbuf();
    // The -1 marks the body as null-terminated. The text is run as the body of an async function,
    // so it may use await, and the callback comes only once its promise settles.
    webkit_web_view_call_async_javascript_function(
        state.view, body.str().c_str(), -1, nullptr, nullptr, nullptr, nullptr,
        [](GObject* view, GAsyncResult* result, gpointer data) {
            auto& state = *static_cast<State*>(data);
            GError* error = nullptr;
            JSCValue* value =
                webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
            if (value == nullptr) {
                std::printf("error: %s\n", error->message);
                g_error_free(error);
            } else {
                const GString json(jsc_value_to_json(value, 0));
                // A script that returns nothing has no JSON form and gives a null string, which
                // must not reach printf.
                std::printf("result: %s\n", json ? json.get() : "undefined");
                g_object_unref(value);
            }
            std::fflush(stdout);
            take_snapshot(state);
        },
        &state);
}

}  // namespace

void start_test_run(WebKitWebView* view, GtkWindow* window, GtkWidget* quit_item, TestRun run) {
    // Static because the callbacks use it long after this function has returned; only the first
    // call initializes it.
    static State state{view, window, quit_item, std::move(run)};
    g_signal_connect(view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer data) {
                         auto& state = *static_cast<State*>(data);
                         // The signal also fires for earlier stages of a load, such as its start
                         // and commit.
                         if (event != WEBKIT_LOAD_FINISHED || state.started) return;
                         state.started = true;
                         if (state.run.script_file)
                             run_script(state);
                         else
                             take_snapshot(state);
                     }),
                     &state);
}

}  // namespace bt::desktop
