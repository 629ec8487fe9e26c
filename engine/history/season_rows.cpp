/*
 * Copies a stored season row into the two smaller shapes that display and story detection use.
 */
#include "engine/history/season_rows.hpp"

namespace bt::history {

TeamLine team_line(const HistoryRow& row) {
    // Filled by position, so the order must follow TeamLine's fields.
    return {row.program_id, row.school, row.conference, row.w, row.l, row.conf_w, row.conf_l, row.rpi_rank, row.finish};
}

StorySeason story_season(const HistoryRow& row) {
    return {row.rpi_rank, row.preseason_rank, row.program_id, row.prestige_before, row.prestige_after, row.year, row.w,
            row.l,        row.conf_rank,      row.finish};
}

}  // namespace bt::history
