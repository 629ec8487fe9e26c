/*
 * Reads all the parts of the preview from the save first and builds the JSON reply afterwards,
 * writing nothing to the save. The program's existence is settled before any other query, and the
 * roster is that of the save's current year.
 */
#include "app/career/program_preview.hpp"

#include <algorithm>

#include "app/budget/facility_levels.hpp"
#include "app/budget/staff_members.hpp"
#include "app/game/game_row.hpp"
#include "app/game/save_readers.hpp"
#include "app/lineup/roster_players.hpp"

namespace bt {
namespace {

constexpr std::size_t kBestPlayers = 5;

json::OrderedJson write_facility_levels(const FacilityLevels& levels) {
    // Starting from an explicit array makes a program without facility levels answer [] and not
    // null.
    json::OrderedJson list = json::OrderedJson::array();
    for (const auto& [kind, level] : levels) {
        json::OrderedJson entry = json::OrderedJson::object();
        entry["label"] = facility_label(kind);
        entry["level"] = level;
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace

json::OrderedJson program_preview(db::Connection& connection, std::int64_t program_id) {
    require_program(connection, program_id);
    const GameRow game = load_game_row(connection);
    const auto reserves =
        connection.query_value<std::int64_t>("SELECT reserves FROM programs WHERE id = ?1", program_id);
    // An aggregate without GROUP BY gives one row even when nothing matches, so a program with no
    // boosters reads as 0 and 0. SUM over no rows is null, hence the COALESCE.
    const auto [boosters, capacity] =
        connection
            .query_one("SELECT COUNT(*), COALESCE(SUM(capacity), 0) FROM boosters WHERE program_id = ?1", program_id)
            .as<std::uint32_t, std::int64_t>();
    const FacilityLevels facilities = load_facility_levels(connection, program_id);
    const auto assistants = load_coaches_where(connection, kAssistantsOfProgram, program_id);
    std::vector<RosterPlayer> best = load_roster_players(connection, program_id, game.year).players;
    // Equal ratings keep the roster's order, the earlier position first.
    std::stable_sort(best.begin(), best.end(),
                     [](const RosterPlayer& a, const RosterPlayer& b) { return a.ovr > b.ovr; });
    // Must follow the sort, or the first five of the roster would be kept. A roster of three stays
    // at three.
    best.resize(std::min(best.size(), kBestPlayers));

    json::OrderedJson out = json::OrderedJson::object();
    out["reserves"] = reserves;
    out["facilities"] = write_facility_levels(facilities);
    out["boosters"] = boosters;
    out["booster_capacity"] = capacity;
    out["assistants"] = write_staff_members(assistants);
    write_roster_players(out, "best", best);
    return out;
}

}  // namespace bt
