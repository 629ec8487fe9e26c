/*
 * Moves a callable to the heap and queues it on GLib's default main context, where it runs once
 * before the destroy notifier frees it.
 */
#include "desktop/gtk_util.hpp"

namespace bt::desktop {

void run_on_main_thread(std::function<void()> work) {
    using Work = std::function<void()>;
    auto boxed = std::make_unique<Work>(std::move(work));
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            (*static_cast<Work*>(data))();
            return G_SOURCE_REMOVE;
        },
        boxed.release(), [](gpointer data) { std::unique_ptr<Work>(static_cast<Work*>(data)); });
}

}  // namespace bt::desktop
