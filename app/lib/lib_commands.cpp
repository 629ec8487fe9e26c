// Commands of the application itself that need no save: the interface's error log.

#include "app/lib/dispatcher.hpp"
#include "app/lib/log.hpp"

namespace bt {

void register_lib_commands(CommandTable& table) {
    table.on_context<std::string>("log_error", [](Context&, const std::string& message) {
        append_app_log("ui: " + message);
        return OrderedJson(nullptr);
    });
}

}  // namespace bt
