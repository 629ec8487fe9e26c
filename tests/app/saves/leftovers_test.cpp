#include "app/saves/leftovers.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fmt/format.h>
#include <fstream>

#include "support/child_process.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {
namespace fs = std::filesystem;

class LeftoverWrites : public ::testing::Test {
protected:
    fs::path data() const { return home_.data_folder(); }
    fs::path universes() const { return data() / "universes"; }
    fs::path saves() const { return data() / "saves"; }

    // What a process cut short in its writes leaves, named for it as its writers name their files.
    void leave_writes_of(pid_t pid) const {
        touch(data() / fmt::format(".settings.json.{}.3.tmp", pid));
        touch(data() / fmt::format(".achievements.json.{}.0.tmp", pid));
        const fs::path staging = universes() / fmt::format(".saving-big-10-2-{}-1", pid);
        fs::create_directories(staging);
        touch(staging / "programs.csv");
        touch(staging / fmt::format(".programs.csv.{}.2.tmp", pid));
    }

    static std::vector<std::string> entries(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static void touch(const fs::path& path) { std::ofstream(path) << "half"; }

    test::TempHome home_;
};

// What a process killed while it wrote left goes at the next start; what a process still running is
// writing (the window beside the development bridge, or this process) stays, and so does every file
// that is no leftover of a write.
TEST_F(LeftoverWrites, WritesOfEndedProcessesGoAndThoseOfRunningOnesStay) {
    fs::create_directories(universes());
    fs::create_directories(saves());
    test::ChildProcess killed([&] {
        leave_writes_of(::getpid());
        ::kill(::getpid(), SIGKILL);
        return std::string();
    });
    const pid_t killed_pid = killed.pid();
    EXPECT_EQ(killed.wait(), "(failed)");

    const fs::path go_on = home_.path() / "go-on";
    test::ChildProcess running([&] {
        leave_writes_of(::getpid());
        touch(home_.path() / "written");
        for (int i = 0; i < 1000 && !fs::exists(go_on); ++i) ::usleep(10'000);
        return std::string("done");
    });
    for (int i = 0; i < 1000 && !fs::exists(home_.path() / "written"); ++i) ::usleep(10'000);
    const pid_t running_pid = running.pid();
    leave_writes_of(::getpid());

    const std::vector<std::string> kept_data = {".odd.tmp", ".settings.json.x.1.tmp", "achievements.json",
                                                "achievements.json.lock", "settings.json"};
    for (const std::string& name : kept_data) touch(data() / name);
    fs::create_directories(universes() / "my-league");
    touch(saves() / ".creating-lost-AbC123");
    touch(saves() / "kept.sqlite");

    remove_leftover_writes();

    std::vector<std::string> data_left = kept_data;
    data_left.insert(data_left.end(), {"saves", "universes"});
    for (const pid_t pid : {running_pid, ::getpid()}) {
        data_left.push_back(fmt::format(".settings.json.{}.3.tmp", pid));
        data_left.push_back(fmt::format(".achievements.json.{}.0.tmp", pid));
    }
    std::sort(data_left.begin(), data_left.end());
    EXPECT_EQ(entries(data()), data_left);
    std::vector<std::string> universes_left = {"my-league", fmt::format(".saving-big-10-2-{}-1", running_pid),
                                               fmt::format(".saving-big-10-2-{}-1", ::getpid())};
    std::sort(universes_left.begin(), universes_left.end());
    EXPECT_EQ(entries(universes()), universes_left);
    EXPECT_FALSE(fs::exists(universes() / fmt::format(".saving-big-10-2-{}-1", killed_pid)));
    EXPECT_EQ(entries(saves()), std::vector<std::string>{"kept.sqlite"});

    touch(go_on);
    EXPECT_EQ(running.wait(), "done");
}

// Without a data folder, or with one that holds nothing yet, start-up goes on.
TEST(LeftoverWritesWithoutFolders, NothingToLookAtIsNoFault) {
    test::TempHome home(/*fix=*/false);
    remove_leftover_writes();
    EXPECT_FALSE(fs::exists(home.data_folder()));
}

}  // namespace
}  // namespace bt
