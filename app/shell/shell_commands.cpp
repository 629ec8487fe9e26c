// Commands of the application around the game: its version, the file browser and quitting.
#include "app/command/dispatcher.hpp"
#include "app/host/app_info.hpp"
#include "app/host/files.hpp"
#include "app/host/paths.hpp"

namespace bt {

void register_shell_commands(CommandTable& table) {
    table.on_context("app_info", [](Context&) {
        OrderedJson out;
        out["version"] = kAppVersion;
        out["steam"] = false;
        return out;
    });

    table.on_context<std::string>("open_folder", [](Context& ctx, const std::string& kind) {
        // The folder is worked out afresh from the home folder, before the kind is looked at.
        const auto data = compute_data_folder();
        if (!data) raise(AppError::file("unknown path"));
        if (kind != "saves" && kind != "logs") raise(AppError::fixed("no such folder"));
        const auto folder = *data / kind;
        make_folder(folder);
        if (const auto error = ctx.shell.open_path(folder)) raise(AppError::file(*error));
        return OrderedJson(nullptr);
    });

    table.on_context("quit_app", [](Context& ctx) {
        ctx.shell.request_exit(0);
        return OrderedJson(nullptr);
    });
}

}  // namespace bt
