#include "tests/support/new_save.hpp"

#include <fmt/format.h>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "app/saves/save_commands.hpp"
#include "app/saves/saves_folder.hpp"
#include "engine/text/slug.hpp"

namespace bt::test {
namespace fs = std::filesystem;
namespace {

// The worlds made so far, kept beside the test program for every later process of the same build:
// ctest runs each test in a process of its own, and making the world is most of what a short test of a
// new save costs. A build's folder is named by the program's size and time of change, so a rebuilt
// program makes its worlds again (and removes the folders of its earlier builds).
class Worlds {
public:
    Worlds() {
        const fs::path program = fs::read_symlink("/proc/self/exe");
        const auto changed = fs::last_write_time(program).time_since_epoch().count();
        const std::string stem = program.filename().string() + "-";
        folder_ = program.parent_path() / "new-save-worlds" /
                  fmt::format("{}{:x}-{:x}", stem, fs::file_size(program), changed);
        if (fs::exists(folder_)) return;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder_.parent_path(), ec)) {
            if (entry.path() != folder_ && entry.path().filename().string().starts_with(stem))
                fs::remove_all(entry.path(), ec);
        }
        fs::create_directories(folder_);
    }

    fs::path file(std::int64_t seed, const std::string& name) const {
        return folder_ / fmt::format("{}-{:x}.sqlite", seed, std::hash<std::string>{}(name));
    }

    // Keeps a copy of `save` as the world of (seed, name): written under a name of this process's own
    // and renamed into place, so that another process sees either no world or the whole of it.
    void keep(std::int64_t seed, const std::string& name, const fs::path& save) const {
        const fs::path kept = file(seed, name);
        const fs::path partial = kept.string() + fmt::format(".{}", getpid());
        fs::copy_file(save, partial, fs::copy_options::overwrite_existing);
        fs::rename(partial, kept);
    }

    std::mutex mutex;

private:
    fs::path folder_;
};

Worlds& worlds() {
    static Worlds instance;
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

    Worlds& made = worlds();
    std::lock_guard lock(made.mutex);
    if (const fs::path world = made.file(seed, name); fs::exists(world)) {
        fs::create_directories(saves_folder());
        fs::copy_file(world, file());
    } else {
        create_save_with_seed(harness.session, name, std::nullopt, std::nullopt, seed);
        // Closing checkpoints the write-ahead log, so the file alone holds the whole save.
        close_save(harness.session);
        made.keep(seed, name, file());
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
    db().execute("UPDATE coaches SET hired_year = ?1 WHERE id = ?2", year - 3, coach);
    for (std::int64_t back = 1; back <= 3; ++back)
        db().execute(
            "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, "
            "outcome) VALUES (?1, ?2, ?3, 90, 20, -70, 10, ?4, 'kept')",
            coach, year - back, program_id, 4 - back);
    return coach;
}

}  // namespace bt::test
