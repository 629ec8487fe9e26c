#pragma once
// A transaction guard: "BEGIN DEFERRED" when made, "COMMIT" on commit(), "ROLLBACK" when dropped
// without its commit, so an error anywhere inside leaves the database as it was.
// Made while another transaction is open, it becomes a savepoint inside it: commit() releases the
// savepoint, dropping it undoes only its own work, and the outer transaction decides the rest.
//
//   db::Transaction tx(conn);
//   conn.execute(...);
//   tx.commit();

#include "app/db/connection.hpp"

namespace bt::db {

class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& connection_;
    bool nested_ = false;
    bool done_ = false;
};

}  // namespace bt::db
