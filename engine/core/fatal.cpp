/*
 * Raises a broken invariant as an exception that carries its message.
 */
#include "engine/core/fatal.hpp"

namespace bt {

void fatal(const std::string& message) { throw FatalError(message); }

}  // namespace bt
