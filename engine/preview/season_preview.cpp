/*
 * Turns a finished SeasonPreview into one JSON object, copying plain values straight in and
 * passing nested rows to their own writers, with nothing computed or checked on the way.
 */
#include "engine/preview/season_preview.hpp"

#include <utility>

#include "engine/json/write.hpp"

namespace bt {
namespace {

// Starts from an explicit array, so an empty list comes out as [] rather than null; rows keep
// their vector order.
template <typename Row, typename Write>
json::OrderedJson array_of(const std::vector<Row>& rows, Write write) {
    json::OrderedJson out = json::OrderedJson::array();
    for (const Row& row : rows) out.push_back(write(row));
    return out;
}

}  // namespace

json::OrderedJson write_season_preview(const SeasonPreview& p) {
    json::OrderedJson out = json::OrderedJson::object();
    // The order of these assignments sets the key order, so a new field goes in at its place in
    // the struct.
    out["year"] = p.year;
    out["school"] = p.school;
    out["conference"] = p.conference;
    out["poll_rank"] = json::nullable(p.poll_rank);
    out["conf_poll_rank"] = p.conf_poll_rank;
    out["conf_size"] = p.conf_size;
    out["power"] = p.power;
    out["power_rank"] = p.power_rank;
    // Built by hand because units is a std::array, which array_of's vector parameter can't bind
    // to.
    json::OrderedJson units = json::OrderedJson::array();
    for (const PreviewUnit& unit : p.units) units.push_back(write_preview_unit(unit));
    out["units"] = std::move(units);
    out["projection"] = write_season_projection(p.projection);
    out["conference_table"] = array_of(p.conference_table, write_conference_table_row);
    // Already JSON, so it goes in unchanged, null included.
    out["last"] = p.last;
    out["last_poll_rank"] = json::nullable(p.last_poll_rank);
    out["schedule"] = array_of(p.schedule, write_preview_series);
    out["sos_rank"] = p.sos_rank;
    out["home_games"] = p.home_games;
    out["away_games"] = p.away_games;
    out["ranked_series"] = p.ranked_series;
    out["returning"] = p.returning;
    out["newcomers"] = array_of(p.newcomers, write_newcomer_row);
    out["departures"] = array_of(p.departures, write_preview_player_row);
    out["war_returning"] = json::nullable(p.war_returning);
    out["lineup"] = array_of(p.lineup, write_slot_entry);
    out["staff"] = array_of(p.staff, write_slot_entry);
    out["breakouts"] = array_of(p.breakouts, write_breakout_row);
    out["outlook"] = p.outlook;
    return out;
}

}  // namespace bt
