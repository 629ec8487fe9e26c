/*
 * Reads a player's seasons and game log from the save and writes them as JSON. load_career_seasons
 * returns the archived seasons and adds the running one from box lines when needed;
 * value_career_seasons must then fill in war and fip_base before write_career_season puts them on
 * the page. load_game_log runs one query for batting and one for pitching and leaves joining and
 * ordering to build_game_log. The readers find their values by column number, so each SELECT list
 * and its reader have to change together.
 */
#include "app/history/player_seasons_view.hpp"

#include <fmt/format.h>

#include <string>
#include <tuple>

#include "app/stats/box_line_sums.hpp"
#include "app/stats/league_baselines.hpp"
#include "app/stats/stat_row_json.hpp"
#include "engine/history/player_labels.hpp"
#include "engine/json/write.hpp"

namespace bt {
namespace {

// Sums the box lines per program, so a player who batted for two programs in one year gets two
// rows. The year is a column of games, not of the box line, hence the join. The sums start at
// column 2, after the program's id and school.
const std::string kRunningBatting = fmt::format(
    "SELECT b.program_id, p.school, {} FROM batting_lines b JOIN games g ON g.id = b.game_id "
    "JOIN programs p ON p.id = b.program_id WHERE b.player_id = ?1 AND g.year = ?2 GROUP BY b.program_id "
    "ORDER BY b.program_id",
    kBattingSums);

// The pitching twin of the query above, with the same two leading columns, so both results are
// read alike from column 2.
const std::string kRunningPitching = fmt::format(
    "SELECT l.program_id, p.school, {} FROM pitching_lines l JOIN games g ON g.id = l.game_id "
    "JOIN programs p ON p.id = l.program_id WHERE l.player_id = ?1 AND g.year = ?2 GROUP BY l.program_id "
    "ORDER BY l.program_id",
    kPitchingSums);

// The game columns both log queries share, then their own columns, then the opponent's id.
constexpr std::string_view kLogHead =
    "g.id, g.day, g.stage, g.home_id = x.program_id, o.school, CASE WHEN g.home_id = x.program_id THEN "
    "g.home_runs ELSE g.away_runs END, CASE WHEN g.home_id = x.program_id THEN g.away_runs ELSE g.home_runs END";
// Expects the box line table under the alias x. The opponent is whichever side is not the player's
// program: if his team is away and loses 3 to 5, the opponent is the home program, runs for are 3
// and runs against 5. Games whose home_runs is still null have no result yet and stay out of the
// log.
constexpr std::string_view kLogTail =
    "JOIN games g ON g.id = x.game_id JOIN programs o ON o.id = CASE WHEN g.home_id = x.program_id THEN "
    "g.away_id ELSE g.home_id END WHERE x.player_id = ?1 AND g.year = ?2 AND g.home_runs IS NOT NULL";

const std::string kLogBatting = fmt::format(
    "SELECT {}, x.position, x.ab, x.r, x.h, x.doubles, x.triples, x.hr, x.rbi, x.bb, x.so, x.sb, o.id "
    "FROM batting_lines x {}",
    kLogHead, kLogTail);
// `x.seq = 0` yields 1 for the pitcher whose line has sequence 0 and is read as the started flag.
// There is one column fewer than in the batting query, so the opponent's id is column 17 here.
const std::string kLogPitching = fmt::format(
    "SELECT {}, x.seq = 0, x.outs, x.h, x.r, x.er, x.bb, x.so, x.hr, x.pitches, x.decision, o.id "
    "FROM pitching_lines x {}",
    kLogHead, kLogTail);

// Reads the seven columns of kLogHead from 0 on. The opponent's id stands at the end of the row,
// behind columns that differ between the two queries, so the caller has to say where it is.
history::LoggedGame logged_game(const db::Row& row, int opponent_column) {
    history::LoggedGame game;
    std::tie(game.game_id, game.day, game.stage, game.home, game.opponent, game.runs_for, game.runs_against) =
        row.as<std::int64_t, std::int32_t, std::string, bool, std::string, std::int32_t, std::int32_t>();
    game.opponent_id = row.get<std::int64_t>(opponent_column);
    return game;
}

// position, ab, r, h, doubles, triples, hr, rbi, bb, so, sb from column `first` on.
history::GameBatting read_logged_batting(const db::Row& row, int first) {
    // Offsets count from `first`, which is the position text, so the numbers begin at 1. With
    // first = 7, count(1) is column 8, the at-bats.
    const auto count = [&](int i) { return row.get<std::int32_t>(first + i); };
    history::GameBatting line;
    line.position = row.get<std::string>(first);
    line.ab = count(1);
    line.r = count(2);
    line.h = count(3);
    line.doubles = count(4);
    line.triples = count(5);
    line.hr = count(6);
    line.rbi = count(7);
    line.bb = count(8);
    line.so = count(9);
    line.sb = count(10);
    return line;
}

// started, outs, h, r, er, bb, so, hr, pitches, decision from column `first` on.
history::GamePitching read_logged_pitching(const db::Row& row, int first) {
    const auto count = [&](int i) { return row.get<std::int32_t>(first + i); };
    history::GamePitching line;
    line.started = row.get<bool>(first);
    line.outs = count(1);
    line.h = count(2);
    line.r = count(3);
    line.er = count(4);
    line.bb = count(5);
    line.so = count(6);
    line.hr = count(7);
    line.pitches = count(8);
    // Null when the pitcher got no decision. It is kept optional so that the page can show null
    // rather than an empty text.
    line.decision = row.get<std::optional<std::string>>(first + 9);
    return line;
}

// position, ab, r, h, doubles, triples, hr, rbi, bb, so, sb.
json::OrderedJson write_game_batting(const history::GameBatting& b) {
    json::OrderedJson out = json::OrderedJson::object();
    out["position"] = b.position;
    out["ab"] = b.ab;
    out["r"] = b.r;
    out["h"] = b.h;
    out["doubles"] = b.doubles;
    out["triples"] = b.triples;
    out["hr"] = b.hr;
    out["rbi"] = b.rbi;
    out["bb"] = b.bb;
    out["so"] = b.so;
    out["sb"] = b.sb;
    return out;
}

// started, outs, h, r, er, bb, so, hr, pitches, decision.
json::OrderedJson write_game_pitching(const history::GamePitching& p) {
    json::OrderedJson out = json::OrderedJson::object();
    out["started"] = p.started;
    out["outs"] = p.outs;
    out["h"] = p.h;
    out["r"] = p.r;
    out["er"] = p.er;
    out["bb"] = p.bb;
    out["so"] = p.so;
    out["hr"] = p.hr;
    out["pitches"] = p.pitches;
    out["decision"] = json::nullable(p.decision);
    return out;
}

}  // namespace

// Archived seasons come from player_seasons as stored. The class is not stored with them but
// worked out for each season from its year and hs_class.
std::vector<history::CareerSeason> load_career_seasons(db::Connection& connection, std::int64_t player_id,
                                                       std::int64_t year, std::int64_t hs_class) {
    std::vector<history::CareerSeason> seasons;
    for (const auto& row : connection.query(
             "SELECT s.year, s.program_id, p.school, s.g, s.pa, s.ab, s.r, s.h, s.doubles, s.triples, s.hr, s.rbi, "
             "s.bb, s.so, s.hbp, s.sb, s.cs, s.sf, s.p_g, s.p_gs, s.p_w, s.p_l, s.p_sv, s.p_outs, s.p_h, s.p_r, "
             "s.p_er, s.p_bb, s.p_so, s.p_hr, s.p_hbp FROM player_seasons s JOIN programs p ON p.id = s.program_id "
             "WHERE s.player_id = ?1 ORDER BY s.year, s.program_id",
             player_id)) {
        history::CareerSeason season;
        std::tie(season.year, season.program_id, season.school) = row.as<std::int64_t, std::int64_t, std::string>();
        season.class_text = std::string(history::class_label(season.year, hs_class));
        // Columns 0 to 2 are the year, program id and school. The fifteen batting columns, g to
        // sf, fill 3 to 17, so pitching starts at 18 with p_g. A column added to the batting part
        // moves that second number.
        season.batting = read_batting_line(row, 3);
        season.pitching = read_pitching_line(row, 18);
        seasons.push_back(std::move(season));
    }
    // Once `year` is archived for him, its totals are already in the list. Summing the box lines
    // as well would show the same season twice.
    if (history::has_season_of(seasons, year)) return seasons;

    // Batting and pitching are summed apart, because he may have lines of only one kind for a
    // program. add_running_season takes both lists and adds the season of `year` from them.
    std::vector<history::ProgramBatting> batting;
    for (const auto& row : connection.query(kRunningBatting, player_id, year)) {
        history::ProgramBatting& entry = batting.emplace_back();
        std::tie(entry.program_id, entry.school) = row.as<std::int64_t, std::string>();
        entry.line = read_batting_line(row, 2);
    }
    std::vector<history::ProgramPitching> pitching;
    for (const auto& row : connection.query(kRunningPitching, player_id, year)) {
        history::ProgramPitching& entry = pitching.emplace_back();
        std::tie(entry.program_id, entry.school) = row.as<std::int64_t, std::string>();
        entry.line = read_pitching_line(row, 2);
    }
    history::add_running_season(seasons, year, hs_class, std::move(batting), std::move(pitching));
    return seasons;
}

// Works in place on seasons already loaded. Each season is valued with its own year's league and
// program, while the listed position and the whole fielding list are the same for all of them.
void value_career_seasons(std::vector<history::CareerSeason>& seasons, const BaselinesByYear& baselines,
                          Position listed, const std::vector<FieldingLine>& fielding) {
    for (history::CareerSeason& season : seasons) {
        // Empty when no baselines were loaded for that year, so it is tested before its FIP
        // constant is used.
        const auto league = baselines_of(baselines, season.year);
        season.war =
            player_value(league, season.year, season.program_id, listed, season.batting, season.pitching, fielding).war;
        // Rests on the season's outs and the league's constant. Without a league there is no
        // constant to use, so the value is set to 0.0.
        season.fip_base = league ? fip_base(season.pitching.outs, league->fip_constant) : 0.0;
    }
}

// Neither query sorts its rows; the order of the log is made in build_game_log. The literal
// numbers below are the opponent's id column and the first column of the player's own line.
std::vector<history::GameLogEntry> load_game_log(db::Connection& connection, std::int64_t player_id,
                                                 std::int64_t year) {
    std::vector<history::BattedGame> batted;
    for (const auto& row : connection.query(kLogBatting, player_id, year)) {
        batted.push_back({logged_game(row, 18), read_logged_batting(row, 7)});
    }
    std::vector<history::PitchedGame> pitched;
    for (const auto& row : connection.query(kLogPitching, player_id, year)) {
        pitched.push_back({logged_game(row, 17), read_logged_pitching(row, 7)});
    }
    return history::build_game_log(std::move(batted), std::move(pitched));
}

// Expects value_career_seasons to have run, since it copies war and fip_base as they are. fip_base
// goes inside the pitching object, while war, which covers the whole season, stands beside both
// objects.
json::OrderedJson write_career_season(const history::CareerSeason& season) {
    json::OrderedJson out = json::OrderedJson::object();
    out["year"] = season.year;
    out["program_id"] = season.program_id;
    out["school"] = season.school;
    out["class"] = season.class_text;
    json::OrderedJson batting = json::OrderedJson::object();
    write_batting_counts(batting, season.batting);
    out["batting"] = std::move(batting);
    json::OrderedJson pitching = json::OrderedJson::object();
    write_pitching_counts(pitching, season.pitching);
    pitching["fip_base"] = season.fip_base;
    out["pitching"] = std::move(pitching);
    out["war"] = season.war;
    return out;
}

// The week and weekday come from the log entry rather than from the stored game, whose plain day
// number is not written.
json::OrderedJson write_game_log_entry(const history::GameLogEntry& entry) {
    json::OrderedJson out = json::OrderedJson::object();
    out["game_id"] = entry.game.game_id;
    out["week"] = entry.week;
    out["weekday"] = entry.weekday;
    out["stage"] = entry.game.stage;
    out["home"] = entry.game.home;
    out["opponent"] = entry.game.opponent;
    out["opponent_id"] = entry.game.opponent_id;
    out["runs_for"] = entry.game.runs_for;
    out["runs_against"] = entry.game.runs_against;
    // Null when he did not bat in the game, which sets it apart from a batting line of zeros. The
    // null is spelled as OrderedJson so that both arms of the conditional have the same type.
    out["batting"] = entry.batting ? write_game_batting(*entry.batting) : json::OrderedJson(nullptr);
    out["pitching"] = entry.pitching ? write_game_pitching(*entry.pitching) : json::OrderedJson(nullptr);
    return out;
}

}  // namespace bt
