#include "app/awards/award_ceremony.hpp"

#include <string>
#include <string_view>

#include "app/awards/award_entries.hpp"
#include "app/game/game_row.hpp"
#include "engine/core/enum_json.hpp"
#include "engine/json/write.hpp"

namespace bt {
namespace {

constexpr std::string_view kUserConference =
    "SELECT c.id, c.name FROM programs g JOIN conferences c ON c.id = g.conference_id WHERE g.id = ?1";

constexpr std::string_view kCoachAwards =
    "SELECT a.conference_id, a.rank, a.coach_id, c.first_name, c.last_name, a.program_id, p.school, p.nickname, "
    "p.primary_color, p.secondary_color, s.w, s.l, s.rpi_rank, s.finish, r.rank FROM coach_awards a "
    "JOIN coaches c ON c.id = a.coach_id JOIN programs p ON p.id = a.program_id "
    "JOIN seasons s ON s.program_id = a.program_id AND s.year = a.year "
    "LEFT JOIN preseason_rankings r ON r.program_id = a.program_id AND r.year = a.year "
    "WHERE a.year = ?1 AND (a.conference_id IS NULL OR a.conference_id = ?2) "
    "ORDER BY a.conference_id IS NOT NULL, a.rank";

json::OrderedJson coach_award_entries(db::Connection& connection, std::int64_t year, std::int64_t conference_id) {
    json::OrderedJson list = json::OrderedJson::array();
    db::Statement rows = connection.cached(kCoachAwards);
    rows.bind(year, conference_id);
    while (rows.step()) {
        json::OrderedJson out = json::OrderedJson::object();
        out["year"] = year;
        out["conference_id"] = json::nullable(rows.get<std::optional<std::int64_t>>(0));
        out["rank"] = rows.get<std::uint8_t>(1);
        out["coach_id"] = rows.get<std::int64_t>(2);
        out["name"] = player_display_name(rows.get<std::string>(3), rows.get<std::string>(4));
        out["program_id"] = rows.get<std::int64_t>(5);
        out["school"] = rows.get<std::string>(6);
        out["nickname"] = rows.get<std::string>(7);
        write_colors_field(out,
                           {rows.get<std::optional<std::string>>(8).value_or(std::string(kDefaultPrimaryColor)),
                            rows.get<std::optional<std::string>>(9).value_or(std::string(kDefaultSecondaryColor))});
        out["w"] = rows.get<std::int64_t>(10);
        out["l"] = rows.get<std::int64_t>(11);
        out["rpi_rank"] = json::nullable(rows.get<std::optional<std::int64_t>>(12));
        out["finish"] = rows.get<std::string>(13);
        out["poll_rank"] = json::nullable(rows.get<std::optional<std::int64_t>>(14));
        list.push_back(std::move(out));
    }
    return list;
}

}  // namespace

json::OrderedJson award_ceremony(db::Connection& connection, std::int64_t year) {
    const std::int64_t program_id = require_user_program(load_game_row(connection));
    const auto [conference_id, conference] =
        connection.query_one(kUserConference, program_id).as<std::int64_t, std::string>();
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
