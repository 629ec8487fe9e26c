/*
 * Compares a store's mark in row 1 of `kept_records` with the last year of its archive, and files
 * one year or every year accordingly. The store's own table, column and condition are formatted
 * into the SQL, while the filing itself is left to its two callbacks, after which the mark is
 * written. Only `repair_kept_store` opens a transaction here; elsewhere the caller's must cover
 * both the filed rows and the mark.
 */
#include "app/stats/kept_store.hpp"

#include <fmt/format.h>

#include <string>

#include "app/db/transaction.hpp"

namespace bt {
namespace {

// Whether the stores it is filed from stand (or it has none).
bool has_its_sources(db::Connection& connection, const KeptStore& store) {
    return !store.needs || store.needs(connection);
}

// Whether the store is sound and marked through the last archived year before `year` (through the last
// archived year: none).
bool goes_through(db::Connection& connection, const KeptStore& store, std::optional<std::int64_t> year) {
    // `IS` rather than `=` lets NULL match NULL, so a store without a mark stands for an archive
    // without years. With 2029 and 2030 archived and `year` 2030, the mark must be 2029: neither
    // 2028 nor 2030 passes.
    const std::string sql =
        fmt::format("SELECT ({}) AND (SELECT MAX(year) FROM {}{}) IS k.{} FROM kept_records k WHERE k.id = 1",
                    store.sound, store.archive, year ? " WHERE year < ?1" : "", store.through);
    return year ? connection.query_value<bool>(sql, *year) : connection.query_value<bool>(sql);
}

void mark_through(db::Connection& connection, const KeptStore& store, std::optional<std::int64_t> year) {
    // An absent `year` is bound as NULL, which clears the mark.
    connection.execute(fmt::format("UPDATE kept_records SET {} = ?1 WHERE id = 1", store.through), year);
}

}  // namespace

bool kept_store_current(db::Connection& connection, const KeptStore& store) {
    return has_its_sources(connection, store) && goes_through(connection, store, std::nullopt);
}

bool kept_store_readable(db::Connection& connection, const KeptStore& store) {
    if (!has_its_sources(connection, store)) return false;
    // `through_year` is the kept records' own mark.
    return connection.query_value<bool>(
        fmt::format("SELECT ({0}) AND (SELECT MAX(year) FROM {1}) IS k.{2} AND k.{2} IS k.through_year FROM "
                    "kept_records k WHERE k.id = 1",
                    store.sound, store.archive, store.through));
}

std::optional<std::int64_t> kept_through(db::Connection& connection, const KeptStore& store) {
    return connection.query_value<std::optional<std::int64_t>>(
        fmt::format("SELECT {} FROM kept_records WHERE id = 1", store.through));
}

bool file_closed_year(db::Connection& connection, const KeptStore& store, std::int64_t year) {
    if (!has_its_sources(connection, store) || !goes_through(connection, store, year)) {
        // Refiling takes in `year` as well, whose rows are already in the archive, and writes the
        // mark itself.
        refile_kept_store(connection, store);
        return true;
    }
    store.file_year(connection, year);
    mark_through(connection, store, year);
    return false;
}

void refile_kept_store(db::Connection& connection, const KeptStore& store) {
    mark_through(connection, store, store.file_every_year(connection));
}

void repair_kept_store(db::Connection& connection, const KeptStore& store) {
    if (!has_its_sources(connection, store) || goes_through(connection, store, std::nullopt)) return;
    db::Transaction tx(connection);
    refile_kept_store(connection, store);
    tx.commit();
}

}  // namespace bt
