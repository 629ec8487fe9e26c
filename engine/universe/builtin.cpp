/*
 * Builds the built-in universe by running embedded CSV texts through the ordinary import, then
 * replacing its default naming with the one in the embedded JSON.
 */
#include <variant>

#include "engine/core/fatal.hpp"
#include "engine/data/embedded.hpp"
#include "engine/universe/import.hpp"
#include "engine/universe/universe.hpp"
#include "engine/universe/universe_json.hpp"
#include "engine/universe/validate.hpp"

namespace bt {

// Each step holds for the embedded texts; a build whose data broke one is defective.
Universe builtin_universe() {
    auto read =
        import_universe_files(kBuiltinUniverseName, data::builtin_programs_text(), data::builtin_conferences_text());
    if (!std::holds_alternative<Universe>(read)) fatal("built-in universe is valid");
    Universe universe = std::get<Universe>(std::move(read));
    json::Json meta;
    try {
        meta = json::parse(data::builtin_universe_text());
    } catch (const json::ReadError&) {
        fatal("built-in metadata is valid");
    }
    try {
        // Without a "naming" member an empty object is read, which keeps the default texts.
        universe.naming = deserialize_naming(meta.value("naming", json::Json::object()));
    } catch (const json::ReadError&) {
        fatal("built-in naming is valid");
    }
    // The import checked the universe with its default naming, so the replaced naming calls for a
    // second check.
    if (validate_universe(universe)) fatal("built-in names are valid");
    return universe;
}

}  // namespace bt
