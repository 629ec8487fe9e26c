/*
 * Turns the Game Day view into one JSON object. The work goes from the inside out: small writers
 * make the odds, box score lines, substitutions, teams and players, write_live_state joins those
 * of the game position, and write_live_view sets that state beside the teams, players and pregame
 * lists. Key order is the order of assignment, since OrderedJson keeps it, so moving a line
 * changes the output text. The writers only read the view and touch no database.
 */
#include "app/gameday/live_view.hpp"

#include <string>

#include "engine/core/enum_json.hpp"
#include "engine/json/write.hpp"
#include "engine/sim/action_json.hpp"
#include "engine/sim/game/stored.hpp"
#include "engine/sim/model_json.hpp"

namespace bt {
namespace {

using json::OrderedJson;

// An empty optional becomes null and not "", so a reader can tell a missing text from an empty
// one. The explicit std::string lets T be any type a string can be built from.
template <typename T>
OrderedJson optional_text(const std::optional<T>& text) {
    return text ? OrderedJson(std::string(*text)) : OrderedJson(nullptr);
}

OrderedJson write_odds(const sim::Odds& odds) {
    OrderedJson out = OrderedJson::object();
    out["reach"] = odds.reach;
    out["k"] = odds.k;
    out["hr"] = odds.hr;
    return out;
}

// Shared by the bench, bullpen, starter and batter odds. An array of id and odds pairs keeps the
// order of the list; no entries give [].
OrderedJson write_odds_list(const std::vector<sim::PlayerOdds>& list) {
    OrderedJson out = OrderedJson::array();
    for (const sim::PlayerOdds& entry : list) {
        OrderedJson e = OrderedJson::object();
        e["id"] = entry.id;
        e["odds"] = write_odds(entry.odds);
        out.push_back(std::move(e));
    }
    return out;
}

OrderedJson write_batting(const sim::GameBattingLine& l) {
    OrderedJson out = OrderedJson::object();
    out["player_id"] = l.player_id;
    out["position"] = to_text(l.position);
    out["entered"] = optional_text(sim::entered_text(l.entered));
    // The pairs are written in table order, so a new counter takes its place in the output from
    // its place here. oaa and fld stay outside the table and keep their own types.
    const std::pair<const char*, std::uint32_t> counts[] = {
        {"pa", l.pa},           {"ab", l.ab}, {"r", l.r},     {"h", l.h},   {"doubles", l.doubles},
        {"triples", l.triples}, {"hr", l.hr}, {"rbi", l.rbi}, {"bb", l.bb}, {"so", l.so},
        {"hbp", l.hbp},         {"sb", l.sb}, {"cs", l.cs},   {"sf", l.sf}, {"sh", l.sh},
        {"fo", l.fo},           {"po", l.po}, {"a", l.a},     {"e", l.e}};
    for (const auto& [key, value] : counts) out[key] = value;
    out["oaa"] = l.oaa;
    out["fld"] = l.fld;
    return out;
}

OrderedJson write_pitching(const sim::PitchingResult& p) {
    OrderedJson out = OrderedJson::object();
    out["player_id"] = p.player_id;
    // The key differs from the field's name. It concerns this pitcher alone, unlike the view's own
    // "started", which tells whether the game has begun.
    out["started"] = p.starter;
    const std::pair<const char*, std::uint32_t> counts[] = {
        {"outs", p.outs}, {"bf", p.bf}, {"pitches", p.pitches}, {"h", p.h},     {"r", p.r},
        {"er", p.er},     {"bb", p.bb}, {"so", p.so},           {"hbp", p.hbp}, {"hr", p.hr}};
    for (const auto& [key, value] : counts) out[key] = value;
    // A decision without a letter is written as null, so the key is present for every pitcher.
    out["decision"] = optional_text(sim::decision_letter(p.decision));
    return out;
}

// The nested parts are built first and moved into the result afterwards, which leaves the
// assignments at the end as the one place that sets the key order of a team. After its move a
// local part must not be used again.
OrderedJson write_team(const sim::TeamView& team) {
    OrderedJson lineup = OrderedJson::array();
    for (const auto& [id, position] : team.lineup) {
        OrderedJson entry = OrderedJson::object();
        entry["id"] = id;
        entry["position"] = to_text(position);
        lineup.push_back(std::move(entry));
    }
    OrderedJson pitcher = OrderedJson::object();
    pitcher["id"] = team.pitcher.id;
    pitcher["pitches"] = team.pitcher.pitches;
    pitcher["limit"] = team.pitcher.limit;
    pitcher["fatigue"] = team.pitcher.fatigue;
    OrderedJson batting = OrderedJson::array();
    for (const auto& line : team.batting) batting.push_back(write_batting(line));
    OrderedJson pitching = OrderedJson::array();
    for (const auto& line : team.pitching) pitching.push_back(write_pitching(line));

    OrderedJson out = OrderedJson::object();
    out["lineup"] = std::move(lineup);
    out["up"] = team.up;
    out["pitcher"] = std::move(pitcher);
    out["bench"] = team.bench;
    out["bullpen"] = team.bullpen;
    out["runs"] = team.runs;
    out["hits"] = team.hits;
    out["errors"] = team.errors;
    out["innings"] = team.innings;
    out["batting"] = std::move(batting);
    out["pitching"] = std::move(pitching);
    return out;
}

OrderedJson write_sub(const sim::Substitution& sub) {
    OrderedJson out = OrderedJson::object();
    out["at"] = sub.at;
    out["inning"] = sub.inning;
    out["top"] = sub.top;
    out["team"] = sub.team;
    out["kind"] = to_text(sub.kind);
    out["player_in"] = sub.player_in;
    out["player_out"] = sub.player_out;
    // 255 marks a substitution without a position and is written as null. Another value is cast to
    // Position for its text, so it has to be one of that enum's values.
    out["position"] =
        sub.position == 255 ? OrderedJson(nullptr) : OrderedJson(to_text(static_cast<Position>(sub.position)));
    return out;
}

// Hitters and pitchers share one shape: the fields that belong to the other kind are still
// written, as null where they are optional, so a reader tests the value and not the presence of
// the key.
OrderedJson write_player(const ViewPlayer& p) {
    OrderedJson out = OrderedJson::object();
    out["name"] = p.name;
    out["last"] = p.last;
    out["listed"] = to_text(p.listed);
    out["hand"] = to_text(p.hand);
    out["ratings"] = p.ratings;
    out["ovr"] = p.ovr;
    out["condition"] = json::nullable(p.condition);
    // write_readiness takes a value, so the optional is tested before it is dereferenced.
    out["readiness"] = p.readiness ? sim::write_readiness(*p.readiness) : OrderedJson(nullptr);
    out["limit"] = json::nullable(p.limit);
    // Both season rows are JSON already and are copied as they stand; a row never filled in keeps
    // its default and comes out as null.
    out["batting"] = p.batting;
    out["pitching"] = p.pitching;
    return out;
}

}  // namespace

OrderedJson write_live_state(const sim::Assessment& state) {
    OrderedJson bases = OrderedJson::array();
    // An empty base keeps its place as null, so the index still tells the base: a runner at index
    // 1 alone gives null before his id.
    for (const auto& runner : state.bases) bases.push_back(json::nullable(runner));
    OrderedJson subs = OrderedJson::array();
    for (const auto& sub : state.subs) subs.push_back(write_sub(sub));
    OrderedJson calls = OrderedJson::array();
    for (const sim::Call call : state.calls) calls.push_back(to_text(call));

    OrderedJson out = OrderedJson::object();
    out["inning"] = state.inning;
    out["top"] = state.top;
    out["outs"] = state.outs;
    out["over"] = state.over;
    out["bases"] = std::move(bases);
    out["teams"] = OrderedJson::array({write_team(state.teams[0]), write_team(state.teams[1])});
    out["plays"] = sim::write_plays(state.plays);
    out["subs"] = std::move(subs);
    out["calls"] = std::move(calls);
    // Advice and odds may both be absent from a position; null then stands in for the whole
    // object, while the two odds lists below become [].
    out["advice"] = state.advice ? sim::write_action(*state.advice) : OrderedJson(nullptr);
    out["odds"] = state.odds ? write_odds(*state.odds) : OrderedJson(nullptr);
    out["bench_odds"] = write_odds_list(state.bench_odds);
    out["pen_odds"] = write_odds_list(state.pen_odds);
    return out;
}

OrderedJson write_live_view(const LiveView& view) {
    OrderedJson teams = OrderedJson::array();
    for (const ViewTeam& t : view.teams) {
        OrderedJson team = OrderedJson::object();
        team["program_id"] = t.program_id;
        team["school"] = t.school;
        team["nickname"] = t.nickname;
        team["w"] = t.w;
        team["l"] = t.l;
        teams.push_back(std::move(team));
    }
    OrderedJson players = OrderedJson::object();
    // JSON keys must be text, so id 42 becomes "42". The map is walked by number, which puts
    // player 9 before player 10, where sorting the text keys would put "10" first.
    for (const auto& [id, player] : view.players) players[std::to_string(id)] = write_player(player);
    OrderedJson card = OrderedJson::array();
    for (const Slot& slot : view.card) {
        OrderedJson s = OrderedJson::object();
        s["player_id"] = slot.player_id;
        s["position"] = to_text(slot.position);
        card.push_back(std::move(s));
    }

    OrderedJson out = OrderedJson::object();
    out["game_id"] = view.game_id;
    out["started"] = view.started;
    out["stage"] = view.stage;
    out["week"] = view.week;
    out["weekday"] = view.weekday;
    out["user_side"] = view.user_side;
    out["teams"] = std::move(teams);
    out["players"] = std::move(players);
    out["state"] = write_live_state(view.state);
    // The starters, the card and the two odds lists after it are filled before the start only.
    // Their keys are written in a started game too, as empty arrays.
    out["starters"] = view.starters;
    out["card"] = std::move(card);
    out["start_odds"] = write_odds_list(view.start_odds);
    out["bat_odds"] = write_odds_list(view.bat_odds);
    return out;
}

}  // namespace bt
