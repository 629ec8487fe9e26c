#pragma once
// A team the staff cannot field (fewer than nine hitters for its lineup, no pitcher, no rotation). The
// callers show what() to the user or skip the team; it is a refusal, not a programming error.

#include <stdexcept>

namespace bt::sim {

struct StaffRefusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace bt::sim
