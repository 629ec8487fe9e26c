/*
 * Fills and reads a table of class ranks for past recruiting years. Keeping finds the years that
 * lack ranks, computes them and stores them together; reading joins the table to one program's
 * seasons.
 */
#include "app/recruiting/kept_class_ranks.hpp"

#include <vector>

#include "app/db/transaction.hpp"
#include "app/recruiting/class_ranks.hpp"

namespace bt {

void keep_class_ranks(db::Connection& connection, std::int64_t year) {
    // The years with commitments, found a year at a time through the commitments' year index, that
    // have no kept ranks.
    std::vector<std::int64_t> years;
    // Each recursive step finds the next larger year. With commitments in 2020 and 2022 it yields
    // 2020, 2022 and a null, which ends the recursion and fails the year comparison. The years are
    // collected before any insert because the query reads the table being filled.
    for (const auto& row : connection.query(
             "WITH RECURSIVE y(year) AS (SELECT MIN(year) FROM commitments UNION ALL SELECT (SELECT MIN(year) FROM "
             "commitments WHERE year > y.year) FROM y WHERE y.year IS NOT NULL) SELECT year FROM y WHERE year < ?1 "
             "AND NOT EXISTS (SELECT 1 FROM class_ranks k WHERE k.year = y.year)",
             year)) {
        years.push_back(row.get<std::int64_t>(0));
    }
    if (years.empty()) return;
    db::Transaction tx(connection);
    db::Statement insert = connection.cached("INSERT INTO class_ranks (year, program_id, rank) VALUES (?1, ?2, ?3)");
    for (const std::int64_t closed : years) {
        const auto ranks = rank_recruiting_classes(connection, closed);
        // A year that yields no ranks stores nothing, so a later call will try it again.
        if (!ranks) continue;
        for (const auto& [program_id, rank] : *ranks) insert.bind(closed, program_id, rank).run();
    }
    tx.commit();
}

std::map<std::int64_t, std::int64_t> kept_class_ranks_of(db::Connection& connection, std::int64_t program_id) {
    std::map<std::int64_t, std::int64_t> ranks;
    // The inner join drops seasons without a kept rank, so such a year is absent from the map.
    db::Statement row = connection.cached(
        "SELECT s.year, k.rank FROM seasons s JOIN class_ranks k ON k.year = s.year AND k.program_id = s.program_id "
        "WHERE s.program_id = ?1");
    row.bind(program_id);
    while (row.step()) ranks.emplace(row.get<std::int64_t>(0), row.get<std::int64_t>(1));
    return ranks;
}

}  // namespace bt
