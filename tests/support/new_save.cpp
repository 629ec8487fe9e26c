/*
 * Gives each test an open save while creating a given world only once per process. The first
 * NewSave for a seed and name creates the save, closes it and stores a copy of its file; later
 * ones copy that file into their own saves folder. Both ways end with the open_save command, so
 * the session starts in the same manner.
 */
#include "tests/support/new_save.hpp"

#include <map>
#include <mutex>
#include <stdexcept>
#include <unistd.h>
#include <utility>

#include "app/saves/save_commands.hpp"
#include "app/saves/saves_folder.hpp"
#include "engine/text/slug.hpp"
#include "support/temp_folder.hpp"

namespace bt::test {
namespace fs = std::filesystem;
namespace {

// The first save made for each (seed, name), kept closed in a folder of its own until the tests end.
class Templates {
public:
    ~Templates() {
        // Cleanup reports through the error code, since an exception must not leave a destructor.
        std::error_code ec;
        if (!folder_.empty()) fs::remove_all(folder_, ec);
    }

    std::optional<fs::path> find(std::int64_t seed, const std::string& name) {
        const auto it = files_.find({seed, name});
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }

    void keep(std::int64_t seed, const std::string& name, const fs::path& file) {
        if (folder_.empty()) {
            folder_ = test::make_temp_folder("bt-new-save");
        }
        // Files are named by the number kept so far, so the save's name never has to serve as a
        // file name.
        const fs::path copy = folder_ / (std::to_string(files_.size()) + ".sqlite");
        fs::copy_file(file, copy);
        files_[{seed, name}] = copy;
    }

    // find and keep do not lock it themselves; the caller holds it across both.
    std::mutex mutex;

private:
    fs::path folder_;
    std::map<std::pair<std::int64_t, std::string>, fs::path> files_;
};

Templates& templates() {
    // Created on first use and destroyed at normal program exit, which removes the folder.
    static Templates instance;
    return instance;
}

void expect_ok(const Answer& answer, const char* what) {
    if (!answer.ok) throw std::runtime_error(std::string(what) + ": " + answer.value.get<std::string>());
}

}  // namespace

NewSave::NewSave(std::int64_t seed, std::string name) {
    const auto slug = universe_slug(name);
    if (!slug) throw std::runtime_error("a test save needs a name with a letter or number");
    id = *slug;
    file_ = save_file_path(saves_folder(), id);

    Templates& cache = templates();
    // Held until the constructor ends, so two threads cannot both find no template and create the
    // same world twice.
    std::lock_guard lock(cache.mutex);
    if (const auto made = cache.find(seed, name)) {
        // copy_file does not create missing parent folders, and this home may not have the saves
        // folder yet.
        fs::create_directories(saves_folder());
        fs::copy_file(*made, file());
    } else {
        create_save_with_seed(harness.session, name, std::nullopt, std::nullopt, seed);
        // Closing checkpoints the write-ahead log, so the file alone holds the whole save.
        close_save(harness.session);
        cache.keep(seed, name, file());
    }
    expect_ok(harness("open_save", Json{{"id", id}}), "open_save");
}

db::Connection& NewSave::db() {
    if (!harness.session.save) throw std::runtime_error("the test save is not open");
    return harness.session.save->connection;
}

std::int64_t NewSave::fail_head_coach_for_three_seasons(std::int64_t program_id, std::int64_t year) {
    const auto coach =
        db().query_value<std::int64_t>("SELECT id FROM coaches WHERE program_id = ?1 AND role = 'head'", program_id);
    // The hire date has to agree with the evaluations below, the earliest of which is for year -
    // 3.
    db().execute("UPDATE coaches SET hired_year = ?1 WHERE id = ?2", year - 3, coach);
    // seasons counts his years in the post: for 2030, the 2029 row gets 3 and the 2027 row gets 1.
    for (std::int64_t back = 1; back <= 3; ++back)
        db().execute(
            "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, "
            "outcome) VALUES (?1, ?2, ?3, 90, 20, -70, 10, ?4, 'kept')",
            coach, year - back, program_id, 4 - back);
    return coach;
}

}  // namespace bt::test
