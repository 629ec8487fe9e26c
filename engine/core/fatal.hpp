#pragma once
// Programming errors inside the simulation library (reversed range bounds, a rating list of the wrong
// set, a broken invariant) end the current operation with a fixed message. They are thrown rather than
// aborting, so a command body that hits one still answers its call and the process's fault handling
// records the message.

#include <stdexcept>
#include <string>

namespace bt {

struct FatalError : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void fatal(const std::string& message);

}  // namespace bt
