#pragma once
// The recruiting pitch in progress; the open save holds at most one.

namespace bt {

struct PitchSession {};

}  // namespace bt
