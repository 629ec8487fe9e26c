#pragma once
// A temporary HOME with helpers to lay out universe folders by hand and call the universe commands.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/command/dispatcher.hpp"
#include "support/call.hpp"
#include "support/temp_home.hpp"

namespace bt::test {

struct UniverseLibraryTest : ::testing::Test {
    TempHome home;
    Session session;
    HeadlessShell shell;
    Context ctx{session, shell};

    std::filesystem::path universes() const { return home.data_folder() / "universes"; }

    void write(const std::filesystem::path& path, std::string_view text) const {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // A folder with eight programs in two conferences and, when given, a universe.json.
    std::filesystem::path make_folder(const std::string& id, std::optional<std::string> meta = std::nullopt) const {
        const auto folder = universes() / id;
        std::string programs = "conference,school,nickname,city,state,lat,lon\n";
        for (int i = 0; i < 8; ++i)
            programs += "C" + std::to_string(i % 2) + ",School " + std::to_string(i) + ",N,T,ST,1,2\n";
        write(folder / "programs.csv", programs);
        if (meta) write(folder / "universe.json", *meta);
        return folder;
    }

    Answer call(const std::string& name, Json args = Json::object()) { return test::call(ctx, name, std::move(args)); }
    std::string error(const std::string& name, Json args = Json::object()) {
        return error_of(call(name, std::move(args)));
    }
};

}  // namespace bt::test
