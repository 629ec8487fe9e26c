/*
 * Pins the exact wording of each kind of application error and of operating system errors, so that
 * a changed text shows up here.
 */
#include "app/error/error.hpp"

#include <cerrno>
#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(AppError, DisplayTexts) {
    // Database, file and damage errors put a prefix before their detail, while fixed and message
    // errors show their text unchanged.
    const std::vector<std::pair<AppError, std::string>> cases = {
        {AppError::database("Query returned no rows"), "database error: Query returned no rows"},
        {AppError::file("unknown path"), "file error: unknown path"},
        {AppError::no_save(), "no save is open"},
        {AppError::save_exists("Dynasty"), "a save named \"Dynasty\" already exists"},
        {AppError::empty_save_name(), "save name needs at least one letter or number"},
        {AppError::coach_name_missing(), "enter a first and last name"},
        {AppError::program_chosen(), "this save already has a program"},
        {AppError::fixed("no such folder"), "no such folder"},
        {AppError::damaged("no program 4"), "save file is damaged: no program 4"},
        {AppError::message("the rotation needs four starters"), "the rotation needs four starters"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(app_error_to_string(error), text);
}

TEST(AppError, OsErrorTextCarriesTheNumber) {
    // Both the words and the number 2 are what Linux and macOS give for ENOENT.
    EXPECT_EQ(os_error_text(ENOENT), "No such file or directory (os error 2)");
}

}  // namespace
}  // namespace bt
