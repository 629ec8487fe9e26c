// The universe library's commands: they need no open save, take no session lock and read the
// universes folder afresh on every call.

#include "app/command/dispatcher.hpp"
#include "app/universes/import_files.hpp"
#include "app/universes/library.hpp"
#include "engine/universe/universe_json.hpp"

namespace bt {

void register_universes_commands(CommandTable& table) {
    table.on_context("list_universes", [](Context&) {
        // The answer is built as an array from the start, so an empty list goes out as [] and not
        // as null.
        OrderedJson out = OrderedJson::array();
        for (const UniverseSummary& s : list_universe_summaries(universes_folder())) out.push_back(summary_json(s));
        return out;
    });

    table.on_context<std::string>("universe_detail", [](Context&, const std::string& id) {
        const auto universes = universes_folder();
        // The built-in universe has no folder, and find_universe_folder refuses its id, so it must
        // be answered before the lookup. The universes folder is resolved first, so a missing home
        // folder raises here for the built-in id too.
        if (id == kBuiltinUniverseId) return serialize_universe(builtin_universe());
        auto loaded = load_universe_folder(find_universe_folder(universes, id));
        // The loader answers either a universe or the text that says why it failed. The text
        // becomes the command's error, so the std::get below only runs when a universe is held.
        if (auto* error = std::get_if<std::string>(&loaded)) raise(AppError::message(std::move(*error)));
        return serialize_universe(std::get<Universe>(loaded));
    });

    table.on_context<Universe>("save_universe", [](Context&, const Universe& universe) {
        return summary_json(write_universe_folder(universes_folder(), universe));
    });

    table.on_context<std::string, std::vector<ImportFile>>(
        "import_universe", [](Context&, const std::string& name, const std::vector<ImportFile>& files) {
            // Resolved in a statement of its own, so a missing home folder is reported before the
            // uploads are read. As arguments of one call the two could run in either order.
            const auto universes = universes_folder();
            return summary_json(write_universe_folder(universes, universe_from_uploads(name, files)));
        });

    table.on_context<std::string>("delete_universe", [](Context&, const std::string& id) {
        delete_universe_folder(universes_folder(), id);
        return OrderedJson(nullptr);
    });

    table.on_context<std::string>("show_universe_files", [](Context& ctx, const std::string& id) {
        const auto folder = universe_folder_to_show(universes_folder(), id);
        // open_path answers an error text on failure and nothing on success, so a value here means
        // the folder was not shown.
        if (const auto error = ctx.shell.open_path(folder)) raise(AppError::file(*error));
        return OrderedJson(nullptr);
    });
}

}  // namespace bt
