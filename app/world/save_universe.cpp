/*
 * Finds the universe named in a save's game row by going through the library list and loading the
 * folder that shows that name.
 */
#include "app/world/save_universe.hpp"

#include <fmt/format.h>
#include <optional>
#include <string>
#include <variant>

#include "app/universes/library.hpp"

namespace bt {

Universe universe_of_save(db::Connection& connection) {
    const auto name = connection.query_value<std::optional<std::string>>("SELECT universe FROM game WHERE id = 1");
    // Returns before the universes folder is resolved, so a save of the built-in universe works
    // without a home folder.
    if (!name || *name == kBuiltinUniverseName) return builtin_universe();
    // Names in the library are unique; the folder's id may differ from the name's slug.
    const auto universes = universes_folder();
    for (const UniverseSummary& listed : list_universe_summaries(universes)) {
        if (listed.builtin || listed.error || listed.name != *name) continue;
        auto loaded = load_universe_folder(universes / listed.id);
        // A folder that no longer loads, though it was listed without an error, is passed over,
        // and the search ends in the error below.
        if (auto* universe = std::get_if<Universe>(&loaded)) return std::move(*universe);
    }
    raise(AppError::damaged(fmt::format("its world is missing and its universe \"{}\" isn't in the library", *name)));
}

}  // namespace bt
