/*
 * Opens databases on disk or in memory, brings them to a schema version and offers starting rows
 * to put in them. The connection is returned to the caller, who owns it; an in-memory database
 * lasts only as long as that connection.
 */
#include "support/save_db.hpp"

#include "app/db/migrations.hpp"

namespace bt::test {

db::Connection save_at_version(const std::filesystem::path& path, std::int64_t version) {
    db::Connection connection = db::Connection::open(path, db::OpenMode::ReadWriteCreate);
    // The pragmas of a save opened for play.
    connection.execute("PRAGMA journal_mode = WAL");
    // Unlike the WAL mode, which SQLite records in the file, this setting and foreign_keys belong
    // to the connection, so a later connection to the same file has to set them again.
    connection.execute("PRAGMA synchronous = NORMAL");
    connection.execute("PRAGMA foreign_keys = 1");
    db::migrate(connection, version);
    return connection;
}

db::Connection memory_save() {
    db::Connection connection = db::Connection::open_in_memory();
    // Set before migrating, and needed on each new connection. No journal mode is set because
    // SQLite cannot use WAL for an in-memory database.
    connection.execute("PRAGMA foreign_keys = 1");
    db::migrate(connection);
    return connection;
}

db::Connection memory_save_with_game(std::int64_t seed) {
    db::Connection connection = memory_save();
    // created_at is the current time and so differs between runs; compare the other columns
    // instead.
    connection.execute(
        "INSERT INTO game (id, name, seed, created_at, year, phase) "
        "VALUES (1, 'Test', ?1, datetime('now'), 2027, 'preseason')",
        seed);
    return connection;
}

// Parents go in before children, conferences, then programs, then players, so that each reference
// finds its row when foreign keys are on. It writes game row 1 itself, as memory_save_with_game
// does, so use one or the other.
void insert_small_world(db::Connection& connection) {
    connection.execute_script(R"sql(
        INSERT INTO game (id, name, seed, created_at, year, phase) VALUES (1, 'Test', 7, '2027-01-01 00:00:00', 2030, 'preseason');
        INSERT INTO conferences (id, name, abbrev) VALUES (1, 'East Conference', 'EC'), (2, 'West Conference', 'WC');
        INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, roster_limit) VALUES
            (1, 1, 'North State', 'Owls', 'Northtown', 'NS', 40.5, -90.25, 60, 34),
            (2, 2, 'South Tech', 'Rams', 'Southville', 'ST', 30.0, -95.0, 40, 34);
        INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, hs_class, hometown, home_state, home_lat, home_lon,
                             contact, power, eye, speed, c_glove, if_glove, of_glove, arm, stamina, fastball, offspeed, control, iq) VALUES
            (1, 1, 'rostered', 'Al', 'Avery', 'C', 'R', 'R', 2028, 'Northtown', 'NS', 40.5, -90.25, 500, 450, 520, 400, 610, 300, 300, 550, NULL, NULL, NULL, NULL, NULL),
            (2, 1, 'rostered', 'Bo', 'Banks', 'SP', 'L', 'L', 2029, 'Northtown', 'NS', 40.5, -90.25, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 580, 600, 540, 520, 500),
            (3, 2, 'rostered', 'Cy', 'Cole', 'SS', 'S', 'R', 2027, 'Southville', 'ST', 30.0, -95.0, 540, 380, 500, 590, 300, 620, 400, 570, NULL, NULL, NULL, NULL, NULL);
    )sql");
}

}  // namespace bt::test
