/*
 * Builds one picture of the league from several tables and writes it as JSON. load_league reads
 * the conferences first, hands each program to its conference, moves empty conferences to the end
 * and then adds universe, rules and editability. It opens no transaction itself, so the change
 * functions can call it inside theirs and see their own uncommitted writes.
 */
#include "app/league/league_view.hpp"

#include <algorithm>

#include "app/game/game_row.hpp"
#include "app/game/rules_store.hpp"
#include "engine/json/write.hpp"
#include "engine/league/alignment.hpp"
#include "engine/league/rules_json.hpp"

namespace bt {

League load_league(db::Connection& connection) {
    League league;
    for (const db::Row& row : connection.query("SELECT id, abbrev, name FROM conferences ORDER BY name, id")) {
        LeagueConference conference;
        std::tie(conference.id, conference.abbrev, conference.name) = row.as<std::int64_t, std::string, std::string>();
        league.conferences.push_back(std::move(conference));
    }
    // One order over all programs is enough: appending in this order leaves each conference's
    // members sorted as well.
    db::Statement programs = connection.cached(
        "SELECT id, conference_id, school, nickname, prestige, primary_color, secondary_color "
        "FROM programs ORDER BY prestige DESC, school, id");
    while (programs.step()) {
        LeagueMember member;
        std::int64_t conference_id = 0;
        std::tie(member.program_id, conference_id, member.school, member.nickname, member.prestige, member.primary,
                 member.secondary) =
            programs.as<std::int64_t, std::int64_t, std::string, std::string, std::int64_t, std::string, std::string>();
        const auto home = std::find_if(league.conferences.begin(), league.conferences.end(),
                                       [&](const LeagueConference& c) { return c.id == conference_id; });
        // A program whose conference is not in the list is left out of the view.
        if (home != league.conferences.end()) home->members.push_back(std::move(member));
    }
    // The partition is stable, so both groups stay sorted by name: A (empty), B, C (empty), D
    // becomes B, D, A, C.
    std::stable_partition(league.conferences.begin(), league.conferences.end(),
                          [](const LeagueConference& c) { return !c.members.empty(); });
    if (auto row = connection.query_optional("SELECT universe FROM game WHERE id = 1")) {
        // A missing row and a NULL column both leave the universe empty.
        league.universe = row->get<std::optional<std::string>>(0);
    }
    league.rules = load_rules(connection);
    // The same test guards the changes themselves, so the flag agrees with what they accept in
    // this phase.
    league.editable = league_can_change(load_game_row(connection).phase);
    return league;
}

json::OrderedJson write_league(const League& league) {
    json::OrderedJson conferences = json::OrderedJson::array();
    for (const LeagueConference& conference : league.conferences) {
        // Made an array up front so that a conference without members still lists an empty one.
        json::OrderedJson members = json::OrderedJson::array();
        for (const LeagueMember& m : conference.members) {
            members.push_back({{"program_id", m.program_id},
                               {"school", m.school},
                               {"nickname", m.nickname},
                               {"prestige", m.prestige},
                               {"primary", m.primary},
                               {"secondary", m.secondary}});
        }
        conferences.push_back({{"id", conference.id},
                               {"abbrev", conference.abbrev},
                               {"name", conference.name},
                               {"members", std::move(members)}});
    }
    return {{"universe", json::nullable(league.universe)},
            {"rules", write_rules(league.rules)},
            {"editable", league.editable},
            {"conferences", std::move(conferences)}};
}

}  // namespace bt
