/*
 * Turns a problem into text, most specific form first; a line number without a file is left out.
 */
#include "engine/universe/problem.hpp"

#include <fmt/format.h>

namespace bt {

std::string format_problem(const Problem& problem) {
    if (problem.file && problem.line)
        return fmt::format("{}, line {}: {}", *problem.file, *problem.line, problem.message);
    if (problem.file) return fmt::format("{}: {}", *problem.file, problem.message);
    return problem.message;
}

}  // namespace bt
