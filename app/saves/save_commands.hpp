#pragma once
// The five save commands. None runs inside with_save and none writes its errors to the application
// log. create_save, open_save, close_save and delete_save wait for one another (the session's
// saves_mutex); create_save and open_save do their database work on a new connection outside the
// session lock and take it only to put the new open save in place. A save open in a session holds
// its file's lock, so no other window or program opens or deletes it meanwhile.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/command/session.hpp"
#include "engine/json/read.hpp"
#include "engine/league/rules.hpp"
#include "engine/universe/universe.hpp"

namespace bt {

// The year every new save starts in, in the preseason.
inline constexpr std::int64_t kFirstSeason = 2027;

// The refusal of an id that is not a save id (not its own slug).
inline constexpr const char* kNotASaveId = "that isn't a save id";

// The refusal of a save id with no save file.
inline constexpr const char* kNoSuchSave = "no such save";

// Every save with its summary, most recently played first, then (by id) each save file that cannot be
// read, as {"id", "file" (its file name), "error" (why)}, also written to the application log. Saves
// are only read, never written.
json::OrderedJson list_saves();

// A new save with its world, schedule and preseason poll, which becomes the open save; answers its
// game state. The universe defaults to the built-in one, the rules to the defaults. A name whose id
// (its slug) is taken is refused with the name of the save that holds the file.
json::OrderedJson create_save(Session& session, std::string_view name, const std::optional<Universe>& universe,
                              const std::optional<Rules>& rules);

// create_save with a given seed in place of the clock's.
json::OrderedJson create_save_with_seed(Session& session, std::string_view name,
                                        const std::optional<Universe>& universe, const std::optional<Rules>& rules,
                                        std::int64_t seed);

// Opens an existing save, brought up to date and completed, as the open save; answers its game state.
// A file without its game row is refused as damaged before anything is written to it.
json::OrderedJson open_save(Session& session, std::string_view id);

// The refusal of a save that another window or program has open.
inline constexpr const char* kOpenElsewhere = "that save is open in another window or program";

// Removes a save that is open neither here nor elsewhere, with its companion files; an id without a
// file (one deleted meanwhile by another window) is "no such save".
void delete_save(Session& session, std::string_view id);

// Drops the open save, if any.
void close_save(Session& session);

}  // namespace bt
