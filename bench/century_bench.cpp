// What a command costs once a career is a century long, against what it costs after the first season:
// two saves of the built-in league (310 programs, program 12 coached) that differ only in their history.
// One new save plays its first year through the commands; a copy of it at the next preseason gets a
// hundred closed seasons written before that year (tests/support/closed_seasons.hpp: games, box lines of
// the user's games, season and fielding totals, program seasons, awards, mountains, evaluations, books,
// recruiting classes, departed players, retired coaches). Both then play their second year through the
// same commands, kept at each step: in the middle of the regular season, with a Game Day game under way,
// at its end, at the postseason's start and end, in each offseason phase and at the next preseason.
//
// Timed on copies of those states, the one save and then the other, over and over: every read the main
// screens make (bench/screen_reads.hpp; in the middle of the season, at the season review, in recruiting's
// first and signing weeks and at the next preseason, wherever a screen makes it), a Game Day action, a
// day's `sim`, a postseason round and every `advance`. Each benchmark reports the least CPU time of the
// command on the year-one save (`year1_ms`) and on the century (`century_ms`) and their ratio, a read's
// from the call to its answer's text as the window sends it, with its body's part beside it
// (`year1_body_ms`, `century_body_ms`); the table of all of them is printed at the end. Targets: the
// century within 1.2 times the first year plus a millisecond; a read of a main screen within 50 ms to its
// text (`player_ratings`, the signing week's `recruits`, `standings_odds` and the season preview within
// 100 ms; a whole ranking of the records book within 5 µs a line plus 20 ms); a Game Day action within
// 5 ms; an advance that runs no step of its own within 50 ms and the season close within 1 s, at both
// depths.
//
// The saves are made once per run (several minutes: the century file is most of a gigabyte) in a
// temporary data folder that HOME points to, and removed at the end; with BT_CENTURY_FOLDER set, in that
// folder instead, kept, and taken from there by the next run that finds them. With BT_CENTURY_PLAYED set,
// the century save plays its hundred years through the same commands instead of having them written
// (some ten minutes more): a career as a player has it, to check what the written history leaves out.
// Each copy of a state is written through to the disk before it is opened, so that no command pays for
// writing the copy out. Before each change the achievements file is removed, so that every command is
// checked against all the achievements.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/achievements/achievement_file.hpp"
#include "app/command/dispatcher.hpp"
#include "app/db/save_db.hpp"
#include "app/host/paths.hpp"
#include "app/saves/save_commands.hpp"
#include "app/saves/saves_folder.hpp"
#include "bench/command_client.hpp"
#include "bench/screen_reads.hpp"
#include "tests/support/closed_seasons.hpp"

namespace {
namespace fs = std::filesystem;
using bench::Client;
using bt::json::Json;

constexpr std::int64_t kSeed = 2055;
constexpr std::int64_t kUserProgram = 12;
constexpr int kClosedSeasons = 100;
constexpr int kCarveEvery = 10;
constexpr int kWeeksToMidSeason = 7;
constexpr int kRecruitingWeeks = 4;

double cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The two depths, as the ids of their saves.
enum class Depth { YearOne, Century };
constexpr Depth kDepths[] = {Depth::YearOne, Depth::Century};
const char* save_id(Depth depth) { return depth == Depth::YearOne ? "year-one" : "century"; }

// A file's pages written to the disk. A copy fresh in the page cache would otherwise be written out by the
// first sync of the command timed on it (a checkpoint), charging the command for the whole file.
void write_through(const fs::path& path) {
    struct File {
        int fd;
        ~File() {
            if (fd >= 0) ::close(fd);
        }
    } const file{::open(path.c_str(), O_RDONLY)};
    if (file.fd < 0 || ::fsync(file.fd) != 0) throw std::runtime_error("cannot write " + path.string() + " through");
}

class Saves {
public:
    Saves() {
        if (const char* kept = std::getenv("BT_CENTURY_FOLDER"); kept != nullptr && *kept != '\0') {
            folder_ = kept;
            keep_folder_ = true;
            fs::create_directories(folder_);
        } else {
            std::string pattern = (fs::temp_directory_path() / "bt-century-bench-XXXXXX").string();
            if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
            folder_ = pattern;
        }
        setenv("HOME", folder_.c_str(), 1);
        if (fs::exists(kept(Depth::Century, "preseason"))) return;
        fs::create_directories(folder_ / "kept");
        const fs::path first = first_year();
        fs::create_directories(bt::saves_folder());
        fs::copy_file(first, file(Depth::YearOne));
        fs::copy_file(first, file(Depth::Century));
        if (const char* played = std::getenv("BT_CENTURY_PLAYED"); played != nullptr && *played != '\0') {
            play_century();
        } else {
            write_century(file(Depth::Century), year_ - 1);
        }
        for (const Depth depth : kDepths) play_second_year(depth);
    }
    ~Saves() {
        std::error_code ec;
        if (!keep_folder_) fs::remove_all(folder_, ec);
    }

    // Opens a fresh copy of a kept state as the client's save of that depth.
    void open(Client& client, Depth depth, const std::string& state) const {
        bt::close_save(client.session);
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file(depth).string() + suffix);
        fs::copy_file(kept(depth, state), file(depth));
        write_through(file(depth));
        bt::open_save(client.session, save_id(depth));
    }

private:
    fs::path file(Depth depth) const { return bt::save_file_path(bt::saves_folder(), save_id(depth)); }
    fs::path kept(Depth depth, const std::string& state) const {
        return folder_ / "kept" / fmt::format("{}-{}.sqlite", save_id(depth), state);
    }

    // A new save's first year, played to the next preseason; the file left closed.
    fs::path first_year() {
        Client client;
        bt::create_save_with_seed(client.session, "First Year", std::nullopt, std::nullopt, kSeed);
        const fs::path made = bt::save_file_path(bt::saves_folder(), client.session.save->id);
        bench::coach_program(client, kUserProgram);
        play_to_preseason(client, nullptr);
        year_ = client.db().query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
        bt::close_save(client.session);
        const fs::path moved = folder_ / "first-year.sqlite";
        fs::rename(made, moved);
        return moved;
    }

    // The century, written on a connection of its own without a journal (the file is thrown away if it fails).
    static void write_century(const fs::path& path, std::int64_t closed_year) {
        bt::db::Connection connection = bt::db::Connection::open(path, bt::db::OpenMode::ReadWriteCreate);
        connection.execute("PRAGMA journal_mode = OFF");
        connection.execute("PRAGMA synchronous = OFF");
        connection.execute("PRAGMA cache_size = -262144");
        bt::test::write_closed_seasons(connection, {closed_year, kClosedSeasons, kCarveEvery});
    }

    // The century save's hundred years played through the commands, from the next preseason on.
    void play_century() {
        Client client;
        bt::open_save(client.session, save_id(Depth::Century));
        for (int year = 0; year < kClosedSeasons; ++year) play_to_preseason(client, nullptr);
        bt::close_save(client.session);
    }

    void keep(Client& client, Depth depth, const std::string& state) {
        client.db().execute("PRAGMA wal_checkpoint(TRUNCATE)");
        fs::copy_file(file(depth), kept(depth, state));
    }

    // Plays from the preseason (or any later phase of the year) to the next preseason through the
    // commands, keeping each state on the way when a depth is given.
    void play_to_preseason(Client& client, const Depth* depth) {
        const auto keep_as = [&](const char* state) {
            if (depth != nullptr) keep(client, *depth, state);
        };
        client("advance");
        for (int week = 0; week < kWeeksToMidSeason; ++week) client("sim", {{"scope", "week"}});
        keep_as("mid");
        start_managed_game(client);
        keep_as("gameday");
        client("game_sim", {{"until", "end"}});
        client("sim", {{"scope", "phase"}});
        keep_as("end");
        client("advance");
        keep_as("postseason");
        while (!client("game_state")["can_advance"].get<bool>()) client("sim", {{"scope", "round"}});
        keep_as("postseason-over");
        if (!client("advance")["can_advance"].get<bool>()) take_an_offer(client);
        keep_as("wrap");
        client("advance");
        keep_as("investment");
        client("advance");
        keep_as("attrition");
        client("advance");
        keep_as("recruiting");
        for (int week = 0; week < kRecruitingWeeks; ++week) {
            client("auto_recruit_week");
            client("end_recruiting_week");
        }
        keep_as("signing");
        client("finish_signing");
        keep_as("signed");
        client("advance");
        keep_as("rankings");
        client("advance");
        keep_as("development");
        client("advance");
        keep_as("preseason");
    }

    // The user's next game marked (at the program he coaches now), the days before it played, and the game
    // started.
    static void start_managed_game(Client& client) {
        const std::int64_t game = client.db().query_value<std::int64_t>(
            "SELECT id FROM games WHERE home_runs IS NULL AND stage = 'regular' AND (SELECT user_program_id FROM game "
            "WHERE id = 1) IN (home_id, away_id) AND year = (SELECT year FROM game WHERE id = 1) ORDER BY day, id "
            "LIMIT 1");
        client("set_managed", {{"gameId", game}, {"on", true}});
        const Json pick{{"pick", {{"order", nullptr}, {"starter", nullptr}}}};
        // Days before the game are played first; on its day the sim refuses and the game starts.
        for (int day = 0; !bt::run_command(client.ctx, "start_game", pick).ok; ++day) {
            if (day == 30) throw std::runtime_error("the marked game never came");
            client("sim", {{"scope", "day"}});
        }
    }

    static void take_an_offer(Client& client) {
        for (const auto& offer : client("evaluation")["offers"]) {
            if (offer["status"] != "open") continue;
            client("accept_offer", {{"programId", offer["program_id"].get<std::int64_t>()}});
            return;
        }
        throw std::runtime_error("a fired coach without an open offer");
    }

    void play_second_year(Depth depth) {
        Client client;
        bt::open_save(client.session, save_id(depth));
        play_to_preseason(client, &depth);
        bt::close_save(client.session);
    }

    fs::path folder_;
    bool keep_folder_ = false;
    std::int64_t year_ = 0;
};

const Saves& saves() {
    static const Saves instance;
    return instance;
}

// The states the reads are timed in: the middle of the season, the season review, recruiting's first
// week and its signing week, and the next preseason.
constexpr const char* kReadStates[] = {"mid", "wrap", "recruiting", "signing", "preseason"};

// The least CPU time seen at each depth, by benchmark name, for the table at the end: to the answer's
// text as the window sends it, and for a read its body's part of that.
struct Timing {
    double year_one = 0.0;
    double century = 0.0;
    std::optional<double> year_one_body;
    std::optional<double> century_body;
};
std::map<std::string, Timing>& timings() {
    static std::map<std::string, Timing> table;
    return table;
}

double least(const std::vector<double>& spent) { return *std::min_element(spent.begin(), spent.end()); }

void report(benchmark::State& state, const std::string& name, const std::vector<double>& year_one,
            const std::vector<double>& century) {
    Timing& t = timings()[name];
    t.year_one = least(year_one);
    t.century = least(century);
    state.counters["year1_ms"] = t.year_one * 1e3;
    state.counters["century_ms"] = t.century * 1e3;
    state.counters["ratio"] = t.year_one > 0.0 ? t.century / t.year_one : 0.0;
}

// A read of the main screens on both saves, opened once each, one after the other; skipped where a
// screen does not make it. Timed to its answer's text, its body's part beside it.
void time_read(benchmark::State& state, const std::string& name, const bench::ScreenRead& read, const std::string& at) {
    Client clients[2];
    Json args[2];
    for (const Depth depth : kDepths) {
        Client& client = clients[static_cast<int>(depth)];
        saves().open(client, depth, at);
        std::string refusal;
        const auto asked = bench::ask_screen_read(client.ctx, client.db(), read, refusal);
        if (!asked) {
            state.SkipWithError(refusal.c_str());
            for (auto _ : state) {}
            return;
        }
        args[static_cast<int>(depth)] = *asked;
    }
    std::vector<double> text[2];
    std::vector<double> body[2];
    for (auto _ : state) {
        for (const Depth depth : kDepths) {
            const int d = static_cast<int>(depth);
            if (!read.before_each.empty()) clients[d].db().execute(read.before_each);
            const bench::ReadTiming t = bench::time_screen_read(clients[d].ctx, read.command, args[d]);
            text[d].push_back(t.text_ms / 1e3);
            body[d].push_back(t.body_ms / 1e3);
        }
    }
    report(state, name, text[0], text[1]);
    Timing& t = timings()[name];
    t.year_one_body = least(body[0]);
    t.century_body = least(body[1]);
    state.counters["year1_body_ms"] = *t.year_one_body * 1e3;
    state.counters["century_body_ms"] = *t.century_body * 1e3;
}

// Every achievement locked again, so that each change is checked against all of them (the achievements
// file is the data folder's, shared by both saves).
void forget_achievements() {
    if (const auto folder = bt::data_folder()) fs::remove(*folder / bt::kAchievementsFileName);
}

// A command that changes the save, on a fresh copy of the state each time.
void time_change(benchmark::State& state, const std::string& name, const std::string& at, const char* command,
                 const Json& args) {
    Client clients[2];
    std::vector<double> spent[2];
    for (auto _ : state) {
        for (const Depth depth : kDepths) {
            const int d = static_cast<int>(depth);
            saves().open(clients[d], depth, at);
            forget_achievements();
            const double start = cpu_seconds();
            clients[d](command, args);
            spent[d].push_back(cpu_seconds() - start);
        }
    }
    report(state, name, spent[0], spent[1]);
}

struct Change {
    const char* name;
    const char* state;
    const char* command;
    Json args;
};

// The table of every timing, printed when the run ends.
struct Table {
    Table() { timings(); }  // made first, so that it outlives the table
    ~Table() {
        if (timings().empty()) return;
        // A read's body beside its whole time, in brackets.
        const auto body = [](const std::optional<double>& ms) {
            return ms ? fmt::format("({:.2f})", *ms * 1e3) : std::string();
        };
        fmt::print(stderr, "\n{:<52} {:>20} {:>20} {:>7}\n", "command", "year 1 ms (body)", "century ms (body)",
                   "ratio");
        for (const auto& [name, t] : timings()) {
            fmt::print(stderr, "{:<52} {:>10.2f} {:>9} {:>10.2f} {:>9} {:>7.2f}{}\n", name, t.year_one * 1e3,
                       body(t.year_one_body), t.century * 1e3, body(t.century_body),
                       t.year_one > 0.0 ? t.century / t.year_one : 0.0,
                       t.century <= 1.2 * t.year_one + 1e-3 ? "" : "  over");
        }
    }
} table;

const bool registered = [] {
    for (const bench::ScreenRead& read : bench::screen_reads()) {
        for (const char* at : kReadStates) {
            const std::string name = fmt::format("BM_century/{}/{}", at, read.name);
            benchmark::RegisterBenchmark(name.c_str(),
                                         [name, &read, at](benchmark::State& s) { time_read(s, name, read, at); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        }
    }
    const std::vector<Change> changes{
        {"game_action", "gameday", "game_action", {{"action", {{"kind", "staff"}}}}},
        {"sim_day", "mid", "sim", {{"scope", "day"}}},
        {"postseason_round", "postseason", "sim", {{"scope", "round"}}},
        {"advance_into_postseason", "end", "advance", Json::object()},
        {"advance_into_wrap", "postseason-over", "advance", Json::object()},
        {"advance_into_investment", "wrap", "advance", Json::object()},
        {"advance_into_attrition", "investment", "advance", Json::object()},
        {"advance_into_recruiting", "attrition", "advance", Json::object()},
        {"advance_into_rankings", "signed", "advance", Json::object()},
        {"advance_into_development", "rankings", "advance", Json::object()},
        {"advance_into_preseason", "development", "advance", Json::object()},
        {"advance_into_season", "preseason", "advance", Json::object()},
    };
    for (const Change& change : changes) {
        const std::string name = fmt::format("BM_century/{}", change.name);
        benchmark::RegisterBenchmark(
            name.c_str(),
            [name, change](benchmark::State& s) { time_change(s, name, change.state, change.command, change.args); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    return true;
}();

}  // namespace
