#include "app/records/kept_leaders.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "app/db/json_ids.hpp"
#include "app/game/stored_values.hpp"
#include "app/stats/career_rows.hpp"
#include "app/stats/kept_records.hpp"
#include "app/stats/league_baselines.hpp"
#include "app/stats/stat_lines.hpp"
#include "app/stats/year_lines.hpp"

namespace bt {
namespace {

// A kept season's columns: its archived line from table `line`, its value, FIP base and team games
// from table `value`.
std::string kept_season_columns(std::string_view line, std::string_view value) {
    return fmt::format(
        "{0}.player_id, {0}.year, {0}.program_id, {0}.g, {0}.pa, {0}.ab, {0}.r, {0}.h, {0}.doubles, {0}.triples, "
        "{0}.hr, {0}.rbi, {0}.bb, {0}.so, {0}.hbp, {0}.sb, {0}.cs, {0}.sf, {0}.p_g, {0}.p_gs, {0}.p_w, {0}.p_l, "
        "{0}.p_sv, {0}.p_outs, {0}.p_h, {0}.p_r, {0}.p_er, {0}.p_bb, {0}.p_so, {0}.p_hr, {0}.p_hbp, "
        "{1}.batting_runs, {1}.fielding_runs, {1}.positional_runs, {1}.pitching_runs, {1}.replacement_runs, "
        "{1}.war, {1}.fip_base, {1}.team_games",
        line, value);
}

const std::string kKeptColumns = kept_season_columns("s", "v") + ", v.listed";

// Kept season lines, each player's by year and program. The kept values are read first (CROSS JOIN keeps
// that order): their filters pick a few rows through their indexes, where a plan that starts from the
// season rows reads every archived season.
std::string kept_seasons_where(std::string_view condition) {
    return fmt::format(
        "SELECT {} FROM season_values v CROSS JOIN player_seasons s ON s.player_id = v.player_id AND s.year = v.year "
        "AND s.program_id = v.program_id WHERE {} ORDER BY s.player_id, s.year, s.program_id",
        kKeptColumns, condition);
}

// Columns 0 to 2 are the player, the year and the program, 3 to 17 the batting line, 18 to 30 the
// pitching line, 31 to 36 the value, then fip_base, team_games and listed.
constexpr int kSeasonBattingColumn = 3;
constexpr int kSeasonPitchingColumn = 18;
constexpr int kSeasonValueColumn = 31;
constexpr int kSeasonFipColumn = 37;

const std::string kSeasonsOfPlayers = kept_seasons_where("v.player_id IN (SELECT value FROM json_each(?1))");
const std::string kListedSeasons = kept_seasons_where("v.listed IS NOT NULL");
// A season on a best-seasons list, from the lines kept beside the lists (none of them depends on a listed
// position), in the columns of kept_seasons_where.
const std::string kListSeason = fmt::format(
    "SELECT {}, NULL FROM leader_list_seasons t WHERE t.player_id = ?1 AND t.year = ?2 AND t.program_id = ?3",
    kept_season_columns("t", "t"));

// Kept lines found through the season rows' indexes of year and of program and year (the kept values
// have neither of their own), in the order of kept_seasons_where.
std::string kept_seasons_through_archive(std::string_view condition) {
    return fmt::format(
        "SELECT {} FROM player_seasons s CROSS JOIN season_values v ON v.player_id = s.player_id AND v.year = s.year "
        "AND v.program_id = s.program_id WHERE {} ORDER BY s.player_id, s.year, s.program_id",
        kKeptColumns, condition);
}

const std::string kSeasonsOfProgram = kept_seasons_through_archive("s.program_id = ?1");
const std::string kProgramYear = kept_seasons_through_archive("s.program_id = ?1 AND s.year = ?2");
const std::string kSeasonsOfYear = kept_seasons_through_archive("s.year = ?1");

struct KeptSeason {
    records::LeaderLine line;
    std::optional<std::string> listed;
};

// What reading needs beside the kept rows: listed positions and the leagues of the years valued afresh.
class Revaluer {
public:
    explicit Revaluer(db::Connection& connection) : connection_(connection) {}

    // The season's value with the player's listed position now, when it was measured with another one.
    void revalue(KeptSeason& season) {
        if (!season.listed) return;
        const std::string now = position_text(season.line.player_id);
        if (now == *season.listed) return;
        records::LeaderLine& line = season.line;
        line.value = player_value(league(line.first_year), line.first_year, line.program_id, parse_stored_position(now),
                                  line.batting, line.pitching, {});
        season.listed = now;
    }

private:
    std::string position_text(std::int64_t player_id) {
        const auto row = connection_.query_optional("SELECT position FROM players WHERE id = ?1", player_id);
        return row ? row->get<std::string>(0) : std::string(to_text(Position::DH));
    }
    std::optional<LeagueBaselines> league(std::int64_t year) {
        auto found = leagues_.find(year);
        if (found == leagues_.end()) {
            found = leagues_.emplace(year, baselines_of(load_year_baselines(connection_, year), year)).first;
        }
        return found->second;
    }

    db::Connection& connection_;
    std::map<std::int64_t, std::optional<LeagueBaselines>> leagues_;
};

// Hands each kept line a statement of kKeptColumns reads to `take`, valued with the player's listed
// position now where it depends on one.
void each_season(db::Statement& s, Revaluer& revaluer, const LineSink& take) {
    while (s.step()) {
        KeptSeason season;
        records::LeaderLine& line = season.line;
        std::tie(line.player_id, line.first_year, line.program_id) = s.as<std::int64_t, std::int64_t, std::int64_t>();
        line.last_year = line.first_year;
        line.batting = read_batting_line(s, kSeasonBattingColumn);
        line.pitching = read_pitching_line(s, kSeasonPitchingColumn);
        line.value = read_player_value(s, kSeasonValueColumn);
        std::uint64_t team_games = 0;
        std::tie(line.fip_base, team_games, season.listed) =
            s.as_from<double, std::uint64_t, std::optional<std::string>>(kSeasonFipColumn);
        const records::Thresholds needed = records::season_thresholds(team_games);
        line.pa_needed = needed.pa_needed;
        line.outs_needed = needed.outs_needed;
        revaluer.revalue(season);
        take(line);
    }
}

// Every kept season line whose gate counter reaches `minimum`: the season rows are passed over on that
// counter before anything else of them is read, and the value of each one left is found by its key.
void each_kept_season(db::Connection& connection, Revaluer& revaluer, std::string_view column, std::uint32_t minimum,
                      const LineSink& take) {
    // The column is one of the counters' own names, never outside text.
    db::Statement seasons = connection.cached(kept_seasons_through_archive(fmt::format("s.{} >= ?1", column)));
    seasons.bind(static_cast<std::int64_t>(minimum));
    each_season(seasons, revaluer, take);
}

// The kept lines a statement reads, with room made for as many as `expected`.
std::vector<records::LeaderLine> read_seasons(db::Statement& s, Revaluer& revaluer, std::size_t expected = 0) {
    std::vector<records::LeaderLine> lines;
    lines.reserve(expected);
    each_season(s, revaluer, [&](const records::LeaderLine& line) { lines.push_back(line); });
    return lines;
}

template <typename... Args>
std::vector<records::LeaderLine> query_seasons(db::Connection& connection, Revaluer& revaluer, std::string_view sql,
                                               const Args&... args) {
    db::Statement s = connection.cached(sql);
    s.bind(args...);
    return read_seasons(s, revaluer);
}

std::vector<std::int64_t> programs_of(db::Connection& connection, const Scope& scope) {
    if (scope.kind == ScopeKind::Program) return {scope.id};
    std::vector<std::int64_t> programs;
    for (const auto& row : connection.query("SELECT id FROM programs WHERE conference_id = ?1 ORDER BY id", scope.id)) {
        programs.push_back(row.get<std::int64_t>(0));
    }
    return programs;
}

// The open year's lines of the scope (none once it is archived: its rows are kept then); `samples` false
// for lines that only go into careers, which take the career sample, `values` false for lines no chosen
// entry reads the value of.
std::vector<records::LeaderLine> open_lines(db::Connection& connection, const Scope& scope, std::int64_t current_year,
                                            const std::vector<std::int64_t>& programs, bool samples,
                                            bool values = true) {
    if (season_is_archived(connection, current_year)) return {};
    YearLineFilter filter;
    filter.samples = samples;
    filter.values = values;
    const std::set<std::int64_t> admitted(programs.begin(), programs.end());
    if (scope.kind == ScopeKind::Program) filter.program = scope.id;
    if (scope.kind == ScopeKind::Conference) filter.admit = [&](std::int64_t p) { return admitted.contains(p); };
    return leader_lines_of(load_year_lines(connection, current_year, current_year, filter));
}

// Whether every chosen entry has at least `places` lines before its kept bound, so that no line left out
// can come before them.
bool sure_of(db::Connection& connection, std::string_view span, const std::vector<records::LeaderLine>& lines,
             const records::StatChoice& choice, std::size_t places) {
    const auto catalogue = records::stat_catalogue();
    for (std::size_t entry = 0; entry < catalogue.size(); ++entry) {
        const records::StatEntry& e = catalogue[entry];
        if (!choice.takes(e)) continue;
        const auto bound = load_kept_ranking_bound(connection, span, entry);
        if (!bound) continue;
        const bool careers = span == kCareerList;
        std::size_t sure = 0;
        for (const records::LeaderLine& line : lines) {
            const auto key = records::ranking_key(e, line);
            if (!key) continue;
            const KeptRanking::Place place{*key, line.player_id, careers ? 0 : line.first_year,
                                           careers ? 0 : line.program_id};
            if (place < *bound && ++sure == places) break;
        }
        if (sure < places) return false;
    }
    return true;
}

// The kept places of the chosen entries a read needs: the first `places` of each, leaving out `skip`.
std::vector<KeptRanking::Place> first_places(db::Connection& connection, std::string_view span,
                                             const records::StatChoice& choice, std::size_t places,
                                             const std::set<std::int64_t>& skip) {
    std::vector<KeptRanking::Place> wanted;
    const auto catalogue = records::stat_catalogue();
    for (std::size_t entry = 0; entry < catalogue.size(); ++entry) {
        const records::StatEntry& e = catalogue[entry];
        if (!choice.takes(e)) continue;
        const std::vector<KeptRanking::Place> kept = load_kept_ranking(connection, span, entry, skip).places;
        const std::size_t taken = std::min(places, kept.size());
        wanted.insert(wanted.end(), kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(taken));
    }
    return wanted;
}

std::set<std::int64_t> listed_players(db::Connection& connection) {
    std::set<std::int64_t> players;
    for (const auto& row : connection.query("SELECT DISTINCT player_id FROM season_values WHERE listed IS NOT NULL")) {
        players.insert(row.get<std::int64_t>(0));
    }
    return players;
}

std::optional<std::vector<records::LeaderLine>> best_seasons(db::Connection& connection, const Scope& scope,
                                                             std::int64_t current_year,
                                                             const records::StatChoice& choice, std::size_t places) {
    Revaluer revaluer(connection);
    const std::vector<std::int64_t> programs =
        scope.kind == ScopeKind::National ? std::vector<std::int64_t>{} : programs_of(connection, scope);
    std::vector<records::LeaderLine> lines = open_lines(connection, scope, current_year, programs, true);
    if (scope.kind != ScopeKind::National) {
        for (const std::int64_t program : programs) {
            const std::vector<records::LeaderLine> seasons =
                query_seasons(connection, revaluer, kSeasonsOfProgram, program);
            lines.insert(lines.end(), seasons.begin(), seasons.end());
        }
        return lines;
    }
    const std::vector<records::LeaderLine> listed = query_seasons(connection, revaluer, kListedSeasons);
    lines.insert(lines.end(), listed.begin(), listed.end());
    std::set<std::tuple<std::int64_t, std::int64_t, std::int64_t>> wanted;
    for (const KeptRanking::Place& place : first_places(connection, kSeasonList, choice, places, {})) {
        wanted.emplace(place.player_id, place.year, place.program_id);
    }
    for (const auto& [player, year, program] : wanted) {
        const std::vector<records::LeaderLine> season =
            query_seasons(connection, revaluer, kListSeason, player, year, program);
        lines.insert(lines.end(), season.begin(), season.end());
    }
    if (!sure_of(connection, kSeasonList, lines, choice, places)) return std::nullopt;
    return lines;
}

// A career from its season lines, in order.
records::LeaderLine merge(const std::vector<records::LeaderLine>& seasons) {
    records::LeaderLine career = records::start_career_line(seasons.front());
    for (const records::LeaderLine& season : seasons) records::add_to_career_line(career, season);
    return career;
}

// Careers from kept ones and the open year's lines: a kept career (or the first open line) takes the
// player's open lines in their order.
std::vector<records::LeaderLine> with_open_lines(std::map<std::int64_t, std::optional<records::LeaderLine>> kept,
                                                 const std::vector<records::LeaderLine>& open) {
    std::map<std::int64_t, records::LeaderLine> careers;
    for (auto& [player, line] : kept) {
        if (line) careers.emplace(player, std::move(*line));
    }
    for (const records::LeaderLine& season : open) {
        auto found = careers.find(season.player_id);
        if (found == careers.end()) found = careers.emplace(season.player_id, records::start_career_line(season)).first;
        records::add_to_career_line(found->second, season);
    }
    std::vector<records::LeaderLine> lines;
    lines.reserve(careers.size());
    for (auto& [player, line] : careers) lines.push_back(std::move(line));
    return lines;
}

// Careers within the scope's programs of players whose kept careers cannot simply be taken: their
// seasons there merged afresh, in the order the records book merges them.
std::map<std::int64_t, std::optional<records::LeaderLine>> careers_afresh(db::Connection& connection,
                                                                          Revaluer& revaluer,
                                                                          const std::set<std::int64_t>& players,
                                                                          const std::set<std::int64_t>& programs) {
    std::map<std::int64_t, std::vector<records::LeaderLine>> seasons;
    for (const records::LeaderLine& line :
         query_seasons(connection, revaluer, kSeasonsOfPlayers, db::json_ids(players))) {
        if (!programs.empty() && !programs.contains(line.program_id)) continue;
        seasons[line.player_id].push_back(line);
    }
    std::map<std::int64_t, std::optional<records::LeaderLine>> careers;
    for (const std::int64_t player : players) careers[player] = std::nullopt;
    for (const auto& [player, list] : seasons) careers[player] = merge(list);
    return careers;
}

// Every national career that can reach the entry's gate, as with_open_lines makes them, handed to `take`:
// the kept careers of the open year's players (and those merged afresh for a player valued with a listed
// position) with their open lines added, the careers the open year begins, and every other kept career
// whose gate counter reaches the minimum, taken as it is read, none of them held.
void each_national_career(db::Connection& connection, std::int64_t current_year, const records::StatEntry& entry,
                          const LineSink& take) {
    Revaluer revaluer(connection);
    const std::set<std::int64_t> listed = listed_players(connection);
    const std::vector<records::LeaderLine> open =
        open_lines(connection, Scope::national(), current_year, {}, false, entry.valued);
    std::map<std::int64_t, std::vector<const records::LeaderLine*>> open_of;
    for (const records::LeaderLine& season : open) open_of[season.player_id].push_back(&season);
    const auto finish = [&](std::int64_t player, std::optional<records::LeaderLine> career) {
        if (const auto found = open_of.find(player); found != open_of.end()) {
            for (const records::LeaderLine* season : found->second) {
                if (!career) career = records::start_career_line(*season);
                records::add_to_career_line(*career, *season);
            }
            open_of.erase(found);
        }
        if (career) take(*career);
    };
    std::vector<std::int64_t> open_players;
    for (const auto& [player, seasons] : open_of) open_players.push_back(player);
    const auto kept = [&](KeptCareer&& career) {
        if (career.listed || listed.contains(career.line.player_id)) return;
        finish(career.line.player_id, std::move(career.line));
    };
    for (KeptCareer& career : load_national_careers(connection, open_players)) kept(std::move(career));
    const CareerGate gate{counter_column(entry.gate), records::gate_minimum(entry, records::career_thresholds())};
    for_each_kept_career(connection, KeptCareerScope::national(), gate, [&](KeptCareer&& career) {
        if (!std::binary_search(open_players.begin(), open_players.end(), career.line.player_id)) {
            kept(std::move(career));
        }
    });
    for (auto& [player, line] : careers_afresh(connection, revaluer, listed, {})) finish(player, std::move(line));
    while (!open_of.empty()) finish(open_of.begin()->first, std::nullopt);
}

// Every national season line that can reach the entry's gate: the open year's (with their samples), then
// the kept ones.
void each_national_season(db::Connection& connection, std::int64_t current_year, const records::StatEntry& entry,
                          const LineSink& take) {
    Revaluer revaluer(connection);
    for (const records::LeaderLine& line :
         open_lines(connection, Scope::national(), current_year, {}, true, entry.valued)) {
        take(line);
    }
    each_kept_season(connection, revaluer, counter_column(entry.gate),
                     records::gate_minimum(entry, records::season_thresholds(0)), take);
}

std::optional<std::vector<records::LeaderLine>> careers(db::Connection& connection, const Scope& scope,
                                                        std::int64_t current_year, const records::StatChoice& choice,
                                                        std::size_t places) {
    Revaluer revaluer(connection);
    const std::set<std::int64_t> listed = listed_players(connection);
    std::map<std::int64_t, std::optional<records::LeaderLine>> kept;
    if (scope.kind == ScopeKind::National) {
        const std::vector<records::LeaderLine> open = open_lines(connection, scope, current_year, {}, false);
        std::set<std::int64_t> open_players;
        for (const records::LeaderLine& line : open) open_players.insert(line.player_id);
        std::set<std::int64_t> skip = open_players;
        skip.insert(listed.begin(), listed.end());
        std::vector<std::int64_t> wanted;
        for (const KeptRanking::Place& place : first_places(connection, kCareerList, choice, places, skip)) {
            wanted.push_back(place.player_id);
        }
        // The open year's players, whose ids lie close together, apart from the kept places' players.
        std::vector<KeptCareer> found = load_national_careers(connection, wanted);
        const std::vector<std::int64_t> open_ids(open_players.begin(), open_players.end());
        for (KeptCareer& career : load_national_careers(connection, open_ids)) found.push_back(std::move(career));
        for (KeptCareer& career : found) {
            if (!career.listed) kept[career.line.player_id] = std::move(career.line);
        }
        for (auto& [player, line] : careers_afresh(connection, revaluer, listed, {})) kept[player] = std::move(line);
        std::vector<records::LeaderLine> lines = with_open_lines(std::move(kept), open);
        if (!sure_of(connection, kCareerList, lines, choice, places)) return std::nullopt;
        return lines;
    }

    const std::vector<std::int64_t> programs = programs_of(connection, scope);
    const std::vector<records::LeaderLine> open = open_lines(connection, scope, current_year, programs, false);
    std::map<std::int64_t, int> programs_played;
    std::set<std::int64_t> afresh;
    for (const std::int64_t program : programs) {
        for (KeptCareer& career : load_kept_careers(connection, KeptCareerScope::program(program))) {
            const std::int64_t player = career.line.player_id;
            if (++programs_played[player] > 1 || career.listed || listed.contains(player)) afresh.insert(player);
            kept[player] = std::move(career.line);
        }
    }
    const std::set<std::int64_t> scope_programs(programs.begin(), programs.end());
    for (auto& [player, line] : careers_afresh(connection, revaluer, afresh, scope_programs))
        kept[player] = std::move(line);
    return with_open_lines(std::move(kept), open);
}

}  // namespace

std::optional<std::vector<records::LeaderLine>> kept_year_lines(db::Connection& connection, std::int64_t year,
                                                                const Scope& scope) {
    if (!season_is_archived(connection, year) || !kept_records_current(connection)) return std::nullopt;
    Revaluer revaluer(connection);
    if (scope.kind == ScopeKind::Program) return query_seasons(connection, revaluer, kProgramYear, scope.id, year);
    // A whole year's lines are read at once: room is made for them first, so that the list is not
    // copied as it grows.
    const auto expected =
        connection.query_value<std::size_t>("SELECT COUNT(*) FROM player_seasons WHERE year = ?1", year);
    db::Statement rows = connection.cached(kSeasonsOfYear);
    rows.bind(year);
    std::vector<records::LeaderLine> lines = read_seasons(rows, revaluer, expected);
    if (scope.kind == ScopeKind::Conference) {
        const std::vector<std::int64_t> programs = programs_of(connection, scope);
        const std::set<std::int64_t> admitted(programs.begin(), programs.end());
        std::erase_if(lines, [&](const records::LeaderLine& line) { return !admitted.contains(line.program_id); });
    }
    return lines;
}

bool each_national_span_line(db::Connection& connection, const records::Span& span, std::int64_t current_year,
                             const records::StatEntry& entry, const LineSink& take) {
    if (span.kind == records::Span::Kind::Season || !kept_records_current(connection)) return false;
    if (span.kind == records::Span::Kind::BestSeasons) {
        each_national_season(connection, current_year, entry, take);
    } else {
        each_national_career(connection, current_year, entry, take);
    }
    return true;
}

std::optional<std::vector<records::LeaderLine>> kept_span_lines(db::Connection& connection, const records::Span& span,
                                                                const Scope& scope, std::int64_t current_year,
                                                                const records::StatChoice& choice, std::size_t places) {
    if (span.kind == records::Span::Kind::Season || !kept_records_current(connection)) return std::nullopt;
    if (span.kind == records::Span::Kind::BestSeasons)
        return best_seasons(connection, scope, current_year, choice, places);
    return careers(connection, scope, current_year, choice, places);
}

}  // namespace bt
