#include "app/lineup/roster_players.hpp"

#include <algorithm>
#include <fmt/format.h>

#include "app/lib/stored_values.hpp"
#include "app/lineup/rating_columns.hpp"
#include "engine/core/enum_json.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt {

std::string_view class_label(std::int64_t hs_class, std::int64_t year) {
    switch (year - hs_class) {
    case 0: return "IN";
    case 1: return "FR";
    case 2: return "SO";
    case 3: return "JR";
    case 4: return "SR";
    default: return "--";
    }
}

RosterView load_roster_players(db::Connection& connection, std::int64_t program_id, std::int64_t year) {
    RosterView roster;
    auto programs = load_program_list(connection);
    const auto it = std::find_if(programs.begin(), programs.end(),
                                 [&](const ProgramListEntry& p) { return p.id == program_id; });
    if (it == programs.end()) raise(AppError::damaged(fmt::format("no program {}", program_id)));
    roster.program = std::move(*it);

    const auto rows = connection.query(
        fmt::format("SELECT id, first_name, last_name, position, hs_class, bats, throws, hometown, home_state, "
                    "potential, {} FROM players WHERE program_id = ?1 AND status = 'rostered'",
                    kRatingColumns),
        program_id);
    for (const auto& row : rows) {
        RosterPlayer p;
        std::string position;
        std::int64_t hs_class = 0;
        std::tie(p.id, p.first_name, p.last_name, position, hs_class, p.bats, p.throws, p.hometown, p.home_state,
                 p.potential) = row.as<std::int64_t, std::string, std::string, std::string, std::int64_t, std::string,
                                       std::string, std::string, std::string, std::string>();
        p.position = parse_stored_position(position);
        p.class_label = class_label(hs_class, year);
        p.ratings = read_position_ratings(row, 10, p.position);
        p.ovr = overall_rating(p.position, p.ratings);
        roster.players.push_back(std::move(p));
    }
    std::stable_sort(roster.players.begin(), roster.players.end(), [](const RosterPlayer& a, const RosterPlayer& b) {
        if (a.position != b.position) return a.position < b.position;
        return a.ovr > b.ovr;
    });
    return roster;
}

void write_roster_players(json::OrderedJson& object, std::string_view key, const std::vector<RosterPlayer>& players) {
    json::OrderedJson list = json::OrderedJson::array();
    for (const RosterPlayer& p : players) {
        json::OrderedJson out = json::OrderedJson::object();
        out["id"] = p.id;
        out["first_name"] = p.first_name;
        out["last_name"] = p.last_name;
        write_position_field(out, "position", p.position);
        out["class"] = p.class_label;
        out["bats"] = p.bats;
        out["throws"] = p.throws;
        out["hometown"] = p.hometown;
        out["home_state"] = p.home_state;
        out["potential"] = p.potential;
        out["ovr"] = p.ovr;
        out["ratings"] = p.ratings;
        list.push_back(std::move(out));
    }
    object[std::string(key)] = std::move(list);
}

}  // namespace bt
