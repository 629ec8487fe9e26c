/*
 * Builds the JSON view of one year's awards, national and for the conference of the user's
 * program. The game row gives the program and the program its conference; that conference and the
 * year then select the entries. Coach awards are read by a query of their own, row by row into an
 * entry and on into JSON, while the other finalists and the awards go through a shared loader with
 * different tables and the same filter.
 */
#include "app/awards/award_ceremony.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "app/awards/award_entries.hpp"
#include "app/game/game_row.hpp"
#include "engine/core/enum_json.hpp"
#include "engine/json/write.hpp"

namespace bt {
namespace {

// The inner join gives no row for a program without a conference.
constexpr std::string_view kUserConference =
    "SELECT c.id, c.name FROM programs g JOIN conferences c ON c.id = g.conference_id WHERE g.id = ?1";

// The column order is tied to read_coach_award_entry, so the two change together. An award needs a
// season row for its program and year to appear, while a missing preseason ranking only leaves the
// last column null. `IS NOT NULL` sorts as 0 for national awards and 1 for the conference's, so
// the national ones come first, each group by rank.
constexpr std::string_view kCoachAwards =
    "SELECT a.conference_id, a.rank, a.coach_id, c.first_name, c.last_name, a.program_id, p.school, p.nickname, "
    "p.primary_color, p.secondary_color, s.w, s.l, s.rpi_rank, s.finish, r.rank FROM coach_awards a "
    "JOIN coaches c ON c.id = a.coach_id JOIN programs p ON p.id = a.program_id "
    "JOIN seasons s ON s.program_id = a.program_id AND s.year = a.year "
    "LEFT JOIN preseason_rankings r ON r.program_id = a.program_id AND r.year = a.year "
    "WHERE a.year = ?1 AND (a.conference_id IS NULL OR a.conference_id = ?2) "
    "ORDER BY a.conference_id IS NOT NULL, a.rank";

// A coach's award of the year with his program's season.
struct CoachAwardEntry {
    std::optional<std::int64_t> conference_id;  // none for the national award
    std::uint8_t rank = 1;
    std::int64_t coach_id = 0;
    std::string name;
    std::int64_t program_id = 0;
    std::string school;
    std::string nickname;
    Colors colors;
    std::int64_t w = 0;
    std::int64_t l = 0;
    std::optional<std::int64_t> rpi_rank;
    std::string finish;  // as stored
    // The program's place in the preseason rankings, none when it was not ranked that year.
    std::optional<std::int64_t> poll_rank;
};

CoachAwardEntry read_coach_award_entry(const db::Statement& row) {
    CoachAwardEntry e;
    std::string first_name;
    std::string last_name;
    std::optional<std::string> primary_color;
    std::optional<std::string> secondary_color;
    // The fifteen columns are matched by position across the SELECT list, this tie and the types
    // below. Swapping two of the same type, such as w and l, would compile and quietly mix them
    // up.
    std::tie(e.conference_id, e.rank, e.coach_id, first_name, last_name, e.program_id, e.school, e.nickname,
             primary_color, secondary_color, e.w, e.l, e.rpi_rank, e.finish, e.poll_rank) =
        row.as<std::optional<std::int64_t>, std::uint8_t, std::int64_t, std::string, std::string, std::int64_t,
               std::string, std::string, std::optional<std::string>, std::optional<std::string>, std::int64_t,
               std::int64_t, std::optional<std::int64_t>, std::string, std::optional<std::int64_t>>();
    e.name = player_display_name(first_name, last_name);
    // Each colour falls back on its own, so a program with only a primary colour keeps it.
    e.colors = {primary_color.value_or(std::string(kDefaultPrimaryColor)),
                secondary_color.value_or(std::string(kDefaultSecondaryColor))};
    return e;
}

// The year comes from the caller because the query filters on it without selecting it.
json::OrderedJson write_coach_award_entry(std::int64_t year, const CoachAwardEntry& e) {
    json::OrderedJson out = json::OrderedJson::object();
    out["year"] = year;
    out["conference_id"] = json::nullable(e.conference_id);
    out["rank"] = e.rank;
    out["coach_id"] = e.coach_id;
    out["name"] = e.name;
    out["program_id"] = e.program_id;
    out["school"] = e.school;
    out["nickname"] = e.nickname;
    write_colors_field(out, e.colors);
    out["w"] = e.w;
    out["l"] = e.l;
    out["rpi_rank"] = json::nullable(e.rpi_rank);
    out["finish"] = e.finish;
    out["poll_rank"] = json::nullable(e.poll_rank);
    return out;
}

json::OrderedJson coach_award_entries(db::Connection& connection, std::int64_t year, std::int64_t conference_id) {
    json::OrderedJson list = json::OrderedJson::array();
    db::Statement rows = connection.cached(kCoachAwards);
    // Binds ?1 to the year and ?2 to the conference, the order the query's WHERE relies on.
    rows.bind(year, conference_id);
    while (rows.step()) list.push_back(write_coach_award_entry(year, read_coach_award_entry(rows)));
    // A year without coach awards gives an empty array, not null.
    return list;
}

}  // namespace

json::OrderedJson award_ceremony(db::Connection& connection, std::int64_t year) {
    // The conference is looked up from the program as it stands now, without regard to the year,
    // so a ceremony of an earlier year also uses the present conference.
    const std::int64_t program_id = require_user_program(load_game_row(connection));
    const auto [conference_id, conference] =
        connection.query_one(kUserConference, program_id).as<std::int64_t, std::string>();
    // The year comes first and the conference second, as in the coach query; both loads below
    // share this array.
    const db::Value parameters[] = {db::Value{year}, db::Value{conference_id}};

    json::OrderedJson view = json::OrderedJson::object();
    view["coach_finalists"] = coach_award_entries(connection, year, conference_id);
    view["conference_id"] = conference_id;
    view["conference"] = conference;
    view["finalists"] = write_award_entries(
        load_award_entries(connection, {kFinalistsTable, kFinalistTeamColumns, kCeremonyFilter}, parameters));
    view["awards"] = write_award_entries(
        load_award_entries(connection, {kAwardsTable, kAwardTeamColumns, kCeremonyFilter}, parameters));
    return view;
}

}  // namespace bt
