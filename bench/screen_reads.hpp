#pragma once
// Every read the main screens make, with the arguments a player's screens would send in a given state
// of the open save: the interface's shared reads (ui/src/shared/api/answerCache.ts) and the game state
// it reads after every change, one entry for each distinct way a screen asks (Home's leaders of the
// own program this season, the Leaderboards' national season, the Records' best seasons and careers,
// ...). A read whose screen is not shown in a state (Game Day outside a managed game, the swaps outside
// the preseason) answers its refusal there; a benchmark skips it (see `ask_screen_read`).
//
// The screen-reads benchmarks time this list on their saves, so a read added to a screen belongs here.
// Each read is timed as a player waits for it: from the call to its answer's text as the window sends it
// (`time_screen_read`), with the part its body takes beside it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command/dispatcher.hpp"
#include "app/game/game_row.hpp"
#include "bench/thread_cpu.hpp"

namespace bench {

// What the arguments of a read are chosen from: the open save, its game row, and the session's
// context to ask another read (for the row a screen opens from a list).
struct ReadState {
    bt::Context& ctx;
    bt::db::Connection& db;
    bt::GameRow game;
    std::int64_t program = 0;  // the user's program
};

struct ScreenRead {
    using Arguments = std::function<std::optional<bt::json::Json>(ReadState&)>;

    ScreenRead(std::string name, std::string command, Arguments arguments, std::string before_each = {})
        : name(std::move(name)),
          command(std::move(command)),
          arguments(std::move(arguments)),
          before_each(std::move(before_each)) {}

    std::string name;  // the benchmark's name: the command, then what its arguments are
    std::string command;
    // The arguments in that state; none when no screen makes the read in it.
    Arguments arguments;
    // What a benchmark runs before each timed call (untimed) so that the call does what a screen's
    // first call does, for a read that keeps what it computed; empty for the others.
    std::string before_each;
};

namespace screen_read_args {

using bt::json::Json;
using Args = std::optional<Json>;

inline Json none() { return Json::object(); }
inline Json program(const ReadState& s) { return {{"programId", s.program}}; }

// The week Home, the scoreboard and the notes open at: the last regular-season week with a result.
inline Json week(ReadState& s) {
    return {{"week", s.db.query_value<std::int64_t>(
                         "SELECT COALESCE(MAX(day), 0) / 7 + 1 FROM games WHERE year = ?1 AND stage = 'regular' AND "
                         "home_runs IS NOT NULL",
                         s.game.year)}};
}

// The user's last played game of the year (Home's and the schedule's box score).
inline Args last_game(ReadState& s) {
    const auto game = s.db.query_value<std::optional<std::int64_t>>(
        "SELECT MAX(id) FROM games WHERE year = ?1 AND home_runs IS NOT NULL AND ?2 IN (home_id, away_id)", s.game.year,
        s.program);
    if (!game) return std::nullopt;
    return Json{{"gameId", *game}};
}

// The newest season the Awards screen lists: this one from its wrap on, the one before until then.
inline Args award_year(ReadState& s) {
    const std::int64_t latest = s.game.phase >= bt::Phase::PostseasonWrap ? s.game.year : s.game.year - 1;
    const auto year =
        s.db.query_value<std::optional<std::int64_t>>("SELECT MAX(year) FROM awards WHERE year <= ?1", latest);
    if (!year) return std::nullopt;
    return Json{{"year", *year}};
}

inline Json this_year(const ReadState& s) { return {{"year", s.game.year}}; }

// The first player of the user's roster, whose page a player opens from it.
inline Args player(ReadState& s) {
    const auto id = s.db.query_value<std::optional<std::int64_t>>(
        "SELECT MIN(id) FROM players WHERE program_id = ?1 AND status = 'rostered'", s.program);
    if (!id) return std::nullopt;
    return Json{{"playerId", *id}};
}

inline Json conference(ReadState& s) {
    return {{"conferenceId",
             s.db.query_value<std::int64_t>("SELECT conference_id FROM programs WHERE id = ?1", s.program)}};
}

// The first row of a list read's answer, for the page a screen opens from it.
inline std::optional<std::int64_t> first_row(ReadState& s, const std::string& command, const std::string& field,
                                             const Json& args = Json::object()) {
    const bt::Answer answer = bt::run_command(s.ctx, command, args);
    if (!answer.ok || !answer.value.is_array() || answer.value.empty()) return std::nullopt;
    return answer.value.front()[field].get<std::int64_t>();
}

inline Json scope_national() { return {{"kind", "national"}}; }
inline Json scope_program(const ReadState& s) { return {{"kind", "program"}, {"id", s.program}}; }
inline Json span_season(const ReadState& s) { return {{"kind", "season"}, {"year", s.game.year}}; }
inline Json span(const char* kind) { return {{"kind", kind}}; }

}  // namespace screen_read_args

// The list, in the order of the interface's shared reads.
inline const std::vector<ScreenRead>& screen_reads() {
    using namespace screen_read_args;
    using S = ReadState;
    static const std::vector<ScreenRead> reads = {
        {"game_state", "game_state", [](S&) -> Args { return none(); }},
        {"list_programs", "list_programs", [](S&) -> Args { return none(); }},
        {"program_preview", "program_preview", [](S& s) -> Args { return program(s); }},
        {"roster", "roster", [](S& s) -> Args { return program(s); }},
        {"player_ratings", "player_ratings", [](S&) -> Args { return none(); }},
        {"lineup", "lineup", [](S&) -> Args { return none(); }},
        {"auto_depth", "auto_depth",
         [](S& s) -> Args {
             const bt::Answer lineup = bt::run_command(s.ctx, "lineup", Json::object());
             if (!lineup.ok) return std::nullopt;
             return Json{{"order", lineup.value["card"]["order"]}};
         }},
        {"position_board", "position_board", [](S&) -> Args { return none(); }},
        {"schedule", "schedule", [](S& s) -> Args { return program(s); }},
        {"national_games", "national_games", [](S& s) -> Args { return week(s); }},
        {"week_notes", "week_notes", [](S& s) -> Args { return week(s); }},
        {"rpi_moves", "rpi_moves", [](S& s) -> Args { return week(s); }},
        {"standings", "standings", [](S&) -> Args { return none(); }},
        {"box_score", "box_score", [](S& s) -> Args { return last_game(s); }},
        {"team_stats", "team_stats", [](S& s) -> Args { return program(s); }},
        {"team_ranks", "team_ranks", [](S& s) -> Args { return program(s); }},
        {"home_week", "home_week", [](S& s) -> Args { return program(s); }},
        {"brackets", "brackets", [](S&) -> Args { return none(); }},
        {"game_day", "game_day",
         [](S&) -> Args {
             return Json{{"pick", {{"order", nullptr}, {"starter", nullptr}}}};
         }},
        {"recruits", "recruits", [](S&) -> Args { return none(); }},
        {"class_rankings", "class_rankings", [](S&) -> Args { return none(); }},
        {"recruit", "recruit",
         [](S& s) -> Args {
             const auto id = first_row(s, "recruits", "id");
             if (!id) return std::nullopt;
             return Json{{"id", *id}};
         }},
        {"recruiting_state", "recruiting_state", [](S&) -> Args { return none(); }},
        {"hometown_map", "hometown_map", [](S& s) -> Args { return program(s); }},
        {"budget", "budget", [](S&) -> Args { return none(); }},
        {"coach_market", "coach_market", [](S&) -> Args { return none(); }},
        {"mandate", "mandate", [](S&) -> Args { return none(); }},
        {"evaluation", "evaluation", [](S&) -> Args { return none(); }},
        {"coaching_career", "coaching_career", [](S&) -> Args { return none(); }},
        {"awards", "awards", [](S& s) -> Args { return award_year(s); }},
        {"award_ceremony", "award_ceremony", [](S& s) -> Args { return this_year(s); }},
        {"program_honors", "program_honors", [](S& s) -> Args { return program(s); }},
        {"rushmore/national", "rushmore",
         [](S&) -> Args {
             return Json{{"scope", scope_national()}};
         }},
        {"rushmore/program", "rushmore",
         [](S& s) -> Args {
             return Json{{"scope", scope_program(s)}};
         }},
        {"rushmore_candidates", "rushmore_candidates", [](S&) -> Args { return none(); }},
        {"rushmore_carvings", "rushmore_carvings", [](S& s) -> Args { return this_year(s); }},
        {"season_review", "season_review", [](S&) -> Args { return none(); }},
        {"program_history", "program_history", [](S& s) -> Args { return program(s); }},
        {"development_report", "development_report", [](S& s) -> Args { return program(s); }},
        {"player_profile", "player_profile", [](S& s) -> Args { return player(s); }},
        {"player_history", "player_history", [](S& s) -> Args { return player(s); }},
        {"records_meta", "records_meta", [](S&) -> Args { return none(); }},
        // Home's leaders, then the Leaderboards' and the Records' defaults.
        {"leaders/season/program", "leaders",
         [](S& s) -> Args {
             return Json{{"span", span_season(s)}, {"scope", scope_program(s)}};
         }},
        {"leaders/season/national", "leaders",
         [](S& s) -> Args {
             return Json{{"span", span_season(s)}, {"scope", scope_national()}};
         }},
        {"leaders/best_seasons/national", "leaders",
         [](S&) -> Args {
             return Json{{"span", span("best_seasons")}, {"scope", scope_national()}};
         }},
        {"leaders/career/national", "leaders",
         [](S&) -> Args {
             return Json{{"span", span("career")}, {"scope", scope_national()}};
         }},
        {"leaderboard/season/national/WAR", "leaderboard",
         [](S& s) -> Args {
             return Json{{"span", span_season(s)}, {"scope", scope_national()}, {"stat", "WAR"}, {"pitching", false}};
         }},
        {"leaderboard/best_seasons/national/ERA", "leaderboard",
         [](S&) -> Args {
             return Json{
                 {"span", span("best_seasons")}, {"scope", scope_national()}, {"stat", "ERA"}, {"pitching", true}};
         }},
        // The whole rankings that grow most with the years: every season and every career with a home run.
        {"leaderboard/career/national/HR", "leaderboard",
         [](S&) -> Args {
             return Json{{"span", span("career")}, {"scope", scope_national()}, {"stat", "HR"}, {"pitching", false}};
         }},
        {"leaderboard/best_seasons/national/HR", "leaderboard",
         [](S&) -> Args {
             return Json{
                 {"span", span("best_seasons")}, {"scope", scope_national()}, {"stat", "HR"}, {"pitching", false}};
         }},
        {"history_timeline", "history_timeline", [](S&) -> Args { return none(); }},
        {"conference_history", "conference_history", [](S& s) -> Args { return conference(s); }},
        {"program_ledger", "program_ledger", [](S&) -> Args { return none(); }},
        // The first call after a day was played: the opening line is kept, the current one projected.
        {"standings_odds", "standings_odds", [](S&) -> Args { return none(); },
         "DELETE FROM standings_odds WHERE played <> -1"},
        {"season_preview", "season_preview", [](S&) -> Args { return none(); }},
        {"preseason_poll", "preseason_poll",
         [](S&) -> Args {
             return Json{{"year", nullptr}};
         }},
        {"training", "training", [](S&) -> Args { return none(); }},
        {"swap_slate", "swap_slate", [](S&) -> Args { return none(); }},
        {"swap_options", "swap_options",
         [](S& s) -> Args {
             const auto game = first_row(s, "swap_slate", "game_id");
             if (!game) return std::nullopt;
             return Json{{"gameId", *game}};
         }},
        {"conference_revenue_review", "conference_revenue_review", [](S& s) -> Args { return program(s); }},
        {"conference_summary", "conference_summary", [](S&) -> Args { return none(); }},
        {"league", "league", [](S&) -> Args { return none(); }},
        {"league_rules", "league_rules", [](S&) -> Args { return none(); }},
    };
    return reads;
}

// What a read cost on this thread's CPU clock: its body, and from the call to its answer's text.
struct ReadTiming {
    double body_ms = 0.0;
    double text_ms = 0.0;
    std::size_t text_bytes = 0;
};

// Runs a read as the window does, to the text it sends, timing its body and the whole.
inline ReadTiming time_screen_read(bt::Context& ctx, const std::string& command, const bt::json::Json& args) {
    const double start = thread_cpu_ms();
    bt::CommandResult result = bt::run_command_result(ctx, command, args);
    const double body = thread_cpu_ms();
    const bt::AnswerText answer = bt::answer_text(std::move(result), command);
    const double end = thread_cpu_ms();
    return {body - start, end - start, answer.text.size()};
}

// The state of the session's open save (`db` its connection).
inline ReadState read_state(bt::Context& ctx, bt::db::Connection& db) {
    ReadState state{ctx, db, bt::load_game_row(db)};
    state.program = state.game.user_program_id.value_or(0);
    return state;
}

// The read's arguments in the session's open save (`db` its connection), asked once on this thread:
// none when no screen makes the read in that state or it answers a refusal there (the refusal's text
// is returned in `refusal`).
inline std::optional<bt::json::Json> ask_screen_read(bt::Context& ctx, bt::db::Connection& db, const ScreenRead& read,
                                                     std::string& refusal) {
    refusal.clear();
    ReadState state = read_state(ctx, db);
    std::optional<bt::json::Json> args = read.arguments(state);
    if (!args) {
        refusal = "not asked in this state";
        return std::nullopt;
    }
    const bt::Answer answer = bt::run_command(ctx, read.command, *args);
    if (!answer.ok) {
        refusal = answer.value.is_string() ? answer.value.get<std::string>() : answer.value.dump();
        return std::nullopt;
    }
    return args;
}

}  // namespace bench
