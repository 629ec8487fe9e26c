/*
 * Checks that replace_file creates the folders it needs, replaces a file whole, and on failure
 * leaves the old entry and no temporary file.
 */
#include "app/host/files.hpp"

#include <gtest/gtest.h>

#include "support/app_error.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {
namespace fs = std::filesystem;

TEST(ReplaceFile, WritesNewFoldersAndReplacesWholeFiles) {
    test::TempHome home;
    const fs::path file = home.path() / "a" / "b" / "state.json";
    replace_file(file, "first");
    replace_file(file, "second");
    EXPECT_EQ(read_file(file), "second");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) names.push_back(entry.path().filename());
    // Listing the folder shows that neither write left a second file beside the target.
    EXPECT_EQ(names, std::vector<std::string>{"state.json"});
}

TEST(ReplaceFile, AFailureLeavesWhatWasThere) {
    test::TempHome home;
    const fs::path folder = home.path() / "taken";
    fs::create_directories(folder / "inside");  // a folder that is not empty cannot be replaced by a file
    EXPECT_EQ(test::error_text([&] { replace_file(folder, "text"); }).rfind("file error: ", 0), 0u);
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    // The failed attempt must also clear away its temporary file, a hidden sibling named after the
    // target.
    EXPECT_FALSE(fs::exists(home.path() / ".taken.tmp"));
}

}  // namespace
}  // namespace bt
