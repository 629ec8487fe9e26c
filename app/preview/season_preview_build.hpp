#pragma once
// The season preview of one program, gathered from the save and put together by the engine.

#include <cstdint>

#include "app/db/connection.hpp"
#include "engine/preview/season_preview.hpp"

namespace bt {

// The preview of `program_id` for the game row's year. Refuses "no roster" when the program has no
// rostered player; a program without a school or a conference is the damaged-save error.
SeasonPreview build_season_preview(db::Connection& connection, std::int64_t program_id);

}  // namespace bt
