/*
 * Gives each test its own copy of one prepared save file and installs it as the session's open
 * save. The first TestSave in the process builds the template; later ones only copy and open it.
 * The connection belongs to the session, and db() and save() look it up there at each call. The
 * session must outlive the TestSave, whose destructor uses it.
 */
#include "support/test_save.hpp"

#include <stdexcept>
#include <stdlib.h>

#include "app/db/save_db.hpp"
#include "support/temp_folder.hpp"

namespace bt::test {
namespace fs = std::filesystem;
namespace {

// Rows go in parents first, because programs name conferences, and coaches and players name
// programs. Tests that add rows need ids not used here.
constexpr const char* kWorld = R"sql(
INSERT INTO game (id, name, seed, created_at, year, phase, universe)
    VALUES (1, 'Test Save', 7, '2027-01-01 00:00:00', 2030, 'preseason', 'Fictional D1');
INSERT INTO conferences (id, name, abbrev) VALUES
    (1, 'East Conference', 'EC'), (2, 'West Conference', 'WC'), (3, 'North Conference', 'NC');
INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, roster_limit,
                      primary_color, secondary_color, reserves) VALUES
    (1, 1, 'North State', 'Owls', 'Northtown', 'NS', 40.5, -90.25, 60, 34, '#112233', '#FFEEDD', 500000),
    (2, 2, 'South Tech', 'Rams', 'Southville', 'ST', 30.0, -95.0, 40, 34, '#445566', '#CCBBAA', 0),
    (3, 1, 'Central College', 'Bears', 'Midway', 'CC', 35.0, -92.0, 50, 34, '#778899', '#998877', 0);
INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting, scouting, development, salary) VALUES
    (1, 1, 'Hal', 'Hoyt', 'head', 50, 50, 50, 90000),
    (2, 2, 'Ike', 'Irwin', 'head', 40, 60, 55, 80000),
    (3, 3, 'Jay', 'Judd', 'head', 45, 45, 45, 70000),
    (4, 1, 'Kim', 'Kent', 'assistant', 30, 70, 20, 40000),
    (5, 1, 'Lou', 'Lane', 'assistant', 100, 33, 99, 45000);
INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, hs_class, hometown,
                     home_state, home_lat, home_lon, potential,
                     contact, power, eye, speed, c_glove, if_glove, of_glove, arm,
                     stamina, fastball, offspeed, control, iq) VALUES
    (1, 1, 'rostered', 'Al', 'Avery', 'C', 'R', 'R', 2028, 'Northtown', 'NS', 40.5, -90.25, 'B',
        600, 550, 500, 450, 700, 400, 300, 650, NULL, NULL, NULL, NULL, NULL),
    (2, 1, 'rostered', 'Bo', 'Banks', 'SP', 'L', 'L', 2029, 'Northtown', 'NS', 40.5, -90.25, 'A-',
        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 600, 650, 554, 500, 500),
    (3, 1, 'rostered', 'Cy', 'Cole', 'SS', 'S', 'R', 2027, 'Midway', 'CC', 35.0, -92.0, 'C+',
        500, 400, 450, 600, 300, 650, 400, 600, NULL, NULL, NULL, NULL, NULL),
    (4, 2, 'rostered', 'Dee', 'Dunn', 'CF', 'L', 'R', 2026, 'Southville', 'ST', 30.0, -95.0, 'B+',
        550, 500, 550, 700, 200, 300, 700, 550, NULL, NULL, NULL, NULL, NULL),
    (5, 2, 'rostered', 'Eli', 'Eads', 'RP', 'R', 'R', 2030, 'Southville', 'ST', 30.0, -95.0, 'C',
        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 400, 600, 500, 450, 400),
    (6, NULL, 'recruit', 'Fay', 'Ford', 'SS', 'R', 'R', 2030, 'Midway', 'CC', 35.0, -92.0, 'A',
        700, 700, 700, 700, 700, 700, 700, 700, NULL, NULL, NULL, NULL, NULL);
)sql";

// The migrated save with the world, built once per test binary and copied for every test.
class Template {
public:
    Template() : folder_(make_temp_folder("bt-save-template")), file_(folder_ / "template.sqlite") {
        db::Connection connection = db::open_save_db(file_);
        connection.execute_script(kWorld);
        // Moves everything from the write-ahead log into the main file. Only that file is copied,
        // so rows still in the log would be lacking from the copies.
        connection.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    ~Template() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    const fs::path& file() const { return file_; }

private:
    // Declared before file_, which is initialised from it.
    fs::path folder_;
    fs::path file_;
};

const fs::path& template_file() {
    // Built on the first call, once even with several threads, and destroyed at normal program
    // exit, which removes the folder.
    static const Template instance;
    return instance.file();
}

}  // namespace

TestSave::TestSave(Session& session, std::string id) : session_(session) {
    folder_ = make_temp_folder("bt-save");
    file_ = folder_ / (id + ".sqlite");
    fs::copy_file(template_file(), file_);
    // The copy is opened before the lock is taken, so the mutex is held only for the hand-over.
    db::Connection connection = db::open_save_db(file_);
    std::lock_guard lock(session_.mutex);
    session_.save.emplace(OpenSave{std::move(id), {}, std::move(connection), {}, {}});
}

TestSave::~TestSave() {
    {
        // The save is dropped under the lock, which closes its connection before the folder is
        // deleted. The inner block releases the mutex before the files are removed.
        std::lock_guard lock(session_.mutex);
        session_.save.reset();
    }
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

// Takes no lock, and the reference holds only while this save stays open. After a test closes it,
// the call throws instead of reading an empty optional.
OpenSave& TestSave::save() {
    if (!session_.save) throw std::logic_error("the test save was closed");
    return *session_.save;
}

db::Connection& TestSave::db() { return save().connection; }

}  // namespace bt::test
