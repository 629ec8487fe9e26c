#pragma once
// A connection's prepared statements, kept under their SQL text for as long as the connection
// lives. A statement taken out is returned, reset, when its Statement is dropped; a second use of
// the same text while the first is out gets a statement of its own.

#include <map>
#include <string>
#include <string_view>

#include "app/db/statement.hpp"

namespace bt::db::detail {

class StatementCache {
public:
    // The idle statement for this text, or an empty handle.
    StatementHandle take(std::string_view sql);
    // Keeps a statement for its text (dropping it when one is already kept).
    void give_back(std::string sql, StatementHandle handle);
    void clear() { idle_.clear(); }
    std::size_t size() const { return idle_.size(); }

private:
    std::map<std::string, StatementHandle, std::less<>> idle_;
};

}  // namespace bt::db::detail
