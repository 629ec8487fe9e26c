#pragma once
// The one error type every command body answers with. Its display text is what the interface shows.

#include <string>
#include <variant>

namespace bt {

struct AppError {
    enum class Kind {
        Database,          // "database error: {}"
        File,              // "file error: {}"
        NoSave,            // "no save is open"
        SaveExists,        // a save named "{}" already exists
        EmptySaveName,     // "save name needs at least one letter or number"
        CoachNameMissing,  // "enter a first and last name"
        ProgramChosen,     // "this save already has a program"
        Fixed,             // a constant text, shown unchanged
        Damaged,           // "save file is damaged: {}"
        Message,           // a composed text, shown unchanged
    };

    Kind kind;
    std::string detail;  // the variant's value; empty for the variants that carry none

    static AppError database(std::string message) { return {Kind::Database, std::move(message)}; }
    static AppError file(std::string message) { return {Kind::File, std::move(message)}; }
    static AppError no_save() { return {Kind::NoSave, {}}; }
    static AppError save_exists(std::string name) { return {Kind::SaveExists, std::move(name)}; }
    static AppError empty_save_name() { return {Kind::EmptySaveName, {}}; }
    static AppError coach_name_missing() { return {Kind::CoachNameMissing, {}}; }
    static AppError program_chosen() { return {Kind::ProgramChosen, {}}; }
    static AppError fixed(std::string text) { return {Kind::Fixed, std::move(text)}; }
    static AppError damaged(std::string detail) { return {Kind::Damaged, std::move(detail)}; }
    static AppError message(std::string text) { return {Kind::Message, std::move(text)}; }

    // Errors of these kinds are written to the application log by save-bound commands.
    bool is_logged_kind() const { return kind == Kind::Database || kind == Kind::File || kind == Kind::Damaged; }
};

// The display text of an error.
std::string app_error_to_string(const AppError& error);

// The "file error" detail for an operating-system error number: the system's description
// followed by " (os error N)".
std::string os_error_text(int error_number);

// Thrown through layers that cannot return an expected value; the dispatcher answers it
// with its display text. Bodies may also return AppError through Result<T>.
struct AppErrorException {
    AppError error;
};

[[noreturn]] inline void raise(AppError error) { throw AppErrorException{std::move(error)}; }

}  // namespace bt
