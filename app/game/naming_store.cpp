/*
 * Turns the two naming columns of the game row into a full Naming. load_naming fetches them and
 * choose_naming decides on the plain values, without a database. Text that fails to parse and text
 * that fails to convert both end as the damage error.
 */
#include "app/game/naming_store.hpp"

#include "app/error/error.hpp"
#include "engine/universe/universe_json.hpp"

namespace bt {

Naming choose_naming(const std::optional<std::string>& naming, const std::optional<std::string>& universe) {
    const bool real_world = universe == kRealWorldUniverseName;
    if (!naming) return real_world ? real_world_naming() : default_naming();
    try {
        json::ParsedText parsed = json::parse_with_positions(*naming);
        if (real_world && parsed.value.is_object()) {
            const json::Json real = parse_real_world_naming();
            // Only keys the stored object lacks are filled in, so a key that is present, even with
            // a null value, stays as stored.
            for (const auto& [key, text] : real.items()) {
                if (!parsed.value.contains(key)) parsed.value[key] = text;
            }
        }
        try {
            return deserialize_naming(parsed.value);
        } catch (const json::ReadError& e) {
            // The position is added here, where the parsed text is still at hand; the new error
            // then reaches the outer catch, which also takes parse errors.
            throw json::located(e, parsed, *naming);
        }
    } catch (const json::ReadError& e) {
        raise(AppError::damaged(e.what()));
    }
}

Naming load_naming(db::Connection& connection) {
    const auto [naming, universe] = connection.query_one("SELECT naming, universe FROM game WHERE id = 1")
                                        .as<std::optional<std::string>, std::optional<std::string>>();
    return choose_naming(naming, universe);
}

}  // namespace bt
