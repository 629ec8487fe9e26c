/*
 * Tells whether a command changed the save by comparing SQLite's running count of changed rows
 * with the count taken before it, and calls the registered hooks if they differ.
 */
#include "app/command/change_hooks.hpp"

#include <mutex>
#include <vector>

namespace bt {
namespace {

std::vector<ChangeHook>& hooks() {
    static std::vector<ChangeHook> added;
    return added;
}

std::int64_t total_changes(OpenSave& save) {
    return save.connection.query_value<std::int64_t>("SELECT total_changes()");
}

}  // namespace

void on_save_changed(ChangeHook hook) { hooks().push_back(std::move(hook)); }

std::optional<std::int64_t> save_changes(Session& session) {
    std::lock_guard lock(session.mutex);
    if (!session.save) return std::nullopt;
    return total_changes(*session.save);
}

void run_change_hooks(Session& session, std::string_view command, std::int64_t before) {
    // Stays held until the last hook has returned, so hooks run under the session lock.
    std::lock_guard lock(session.mutex);
    if (!session.save || total_changes(*session.save) == before) return;
    for (const ChangeHook& hook : hooks()) hook(*session.save, command);
}

}  // namespace bt
