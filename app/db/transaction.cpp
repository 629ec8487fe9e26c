#include "app/db/transaction.hpp"

namespace bt::db {

Transaction::Transaction(Connection& connection) : connection_(connection), nested_(connection.in_transaction()) {
    if (nested_)
        connection_.execute("SAVEPOINT bt_nested");
    else
        connection_.execute("BEGIN DEFERRED");
}

void Transaction::commit() {
    if (done_) return;
    if (nested_)
        connection_.execute("RELEASE bt_nested");
    else
        connection_.execute("COMMIT");
    done_ = true;
}

Transaction::~Transaction() {
    if (done_) return;
    try {
        if (nested_) {
            connection_.execute("ROLLBACK TO bt_nested");
            connection_.execute("RELEASE bt_nested");
        } else if (connection_.in_transaction()) {
            connection_.execute("ROLLBACK");
        }
    } catch (const AppErrorException&) {
        // A failed rollback leaves nothing more to undo from here; SQLite has already ended the
        // transaction or will roll it back when the connection closes.
    }
}

}  // namespace bt::db
