#pragma once
// The preview's closing outlook: one to five plain sentences on the program's poll standing, its
// best or worst unit, the value it returns, its biggest riser and its ranked opponents.

#include <string>
#include <vector>

#include "engine/preview/season_preview.hpp"

namespace bt {

// Reads the poll and conference ranks, the conference, the units' national ranks, the WAR returning,
// the first departure, the first breakout and the ranked series of an otherwise complete preview.
std::vector<std::string> build_outlook_lines(const SeasonPreview& preview);

}  // namespace bt
