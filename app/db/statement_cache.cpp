/*
 * A handle is moved out of the map while in use and moved back under its SQL text, so two users
 * never share one.
 */
#include "app/db/statement_cache.hpp"

namespace bt::db::detail {

StatementHandle StatementCache::take(std::string_view sql) {
    const auto found = idle_.find(sql);
    if (found == idle_.end()) return {};
    StatementHandle handle = std::move(found->second);
    idle_.erase(found);
    return handle;
}

void StatementCache::give_back(std::string sql, StatementHandle handle) {
    idle_.try_emplace(std::move(sql), std::move(handle));
}

}  // namespace bt::db::detail
