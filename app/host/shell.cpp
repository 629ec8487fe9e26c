/*
 * A failed fullscreen change costs the caller only a log line.
 */
#include "app/host/shell.hpp"

#include "app/host/log.hpp"

namespace bt {

void apply_fullscreen(Shell& shell, bool on) {
    if (const auto error = shell.set_fullscreen(on)) append_app_log("fullscreen: " + *error);
}

}  // namespace bt
