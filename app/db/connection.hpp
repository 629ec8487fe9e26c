#pragma once
// RAII handle on one SQLite connection.

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;

namespace bt::db {

class Connection {
public:
    Connection() = default;
    explicit Connection(sqlite3* handle) : handle_(handle, &close_handle) {}

    sqlite3* get() const { return handle_.get(); }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    static void close_handle(sqlite3* handle);
    std::unique_ptr<sqlite3, void (*)(sqlite3*)> handle_{nullptr, &close_handle};
};

}  // namespace bt::db
