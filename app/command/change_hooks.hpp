#pragma once
// What an area runs after every command that changed the open save: a save-frame command during
// which a row of the save was inserted, changed or deleted, whether it then answered or failed. The
// command layer knows no area; an area adds its hook from its register function.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "app/command/session.hpp"

namespace bt {

using ChangeHook = std::function<void(OpenSave&, std::string_view command)>;

// Adds a hook, run after those added before it. Called while the command table is built, before
// any command runs.
void on_save_changed(ChangeHook hook);

// Rows inserted, changed or deleted on the open save's connection since it opened, by statements and
// their triggers; none without an open save. Takes the session lock.
std::optional<std::int64_t> save_changes(Session& session);

// Runs every hook with the command's name when the open save's count of changes is no longer
// `before`. Takes the session lock.
void run_change_hooks(Session& session, std::string_view command, std::int64_t before);

}  // namespace bt
