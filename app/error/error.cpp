/*
 * Puts errors into words: an AppError by its kind, with its detail where the text needs one, and a
 * system error number by the C library's message.
 */
#include "app/error/error.hpp"

#include <cstring>
#include <fmt/format.h>

namespace bt {

std::string app_error_to_string(const AppError& error) {
    switch (error.kind) {
    case AppError::Kind::Database: return "database error: " + error.detail;
    case AppError::Kind::File: return "file error: " + error.detail;
    case AppError::Kind::NoSave: return "no save is open";
    case AppError::Kind::SaveExists: return fmt::format("a save named \"{}\" already exists", error.detail);
    case AppError::Kind::EmptySaveName: return "save name needs at least one letter or number";
    case AppError::Kind::CoachNameMissing: return "enter a first and last name";
    case AppError::Kind::ProgramChosen: return "this save already has a program";
    case AppError::Kind::Fixed: return error.detail;
    case AppError::Kind::Damaged: return "save file is damaged: " + error.detail;
    case AppError::Kind::Message: return error.detail;
    }
    // The switch names its kinds without a default, so this line serves only a value outside them.
    return error.detail;
}

std::string os_error_text(int error_number) {
    char buffer[256];
    // GNU strerror_r returns the text, which may or may not live in the buffer.
    const char* text = strerror_r(error_number, buffer, sizeof buffer);
    // The number is kept beside the text: on Linux, 2 gives "No such file or directory (os error
    // 2)".
    return fmt::format("{} (os error {})", text, error_number);
}

}  // namespace bt
