#pragma once
// Ownership of GLib and GObject handles, and handing work to the GTK main thread.

#include <functional>
#include <glib-object.h>
#include <memory>

namespace bt::desktop {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GFree {
    void operator()(gpointer data) const { g_free(data); }
};
using GString = std::unique_ptr<char, GFree>;

// Runs `work` on the main thread at its next idle moment. Safe to call from any thread.
void run_on_main_thread(std::function<void()> work);

}  // namespace bt::desktop
