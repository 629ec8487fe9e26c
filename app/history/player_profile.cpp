#include "app/history/player_profile.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/error/error.hpp"
#include "app/game/game_row.hpp"
#include "app/game/stored_values.hpp"
#include "app/history/player_seasons_view.hpp"
#include "app/lineup/position_games.hpp"
#include "app/lineup/rating_columns.hpp"
#include "app/stats/league_baselines.hpp"
#include "app/stats/stat_row_json.hpp"
#include "engine/awards/award_kind.hpp"
#include "engine/core/enum_json.hpp"
#include "engine/history/player_labels.hpp"
#include "engine/history/rating_history.hpp"
#include "engine/json/write.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt {
namespace {

constexpr int kFirstRatingColumn = 19;

const std::string kPlayerRow = fmt::format(
    "SELECT p.first_name, p.last_name, p.position, p.hs_class, p.status, p.bats, p.throws, p.hometown, "
    "p.home_state, p.stars, p.potential, g.id, g.school, g.nickname, c.abbrev, g.primary_color, g.secondary_color, "
    "p.national_rank, p.position_rank, {} FROM players p LEFT JOIN programs g ON g.id = p.program_id "
    "LEFT JOIN conferences c ON c.id = g.conference_id WHERE p.id = ?1",
    kRatingColumns);

std::optional<Position> playing_position(db::Connection& connection, std::int64_t player_id, Position listed,
                                         std::int64_t year) {
    const auto counted = count_position_games(connection, year, player_id);
    const auto found = counted.find(player_id);
    if (found == counted.end()) return std::nullopt;
    history::PositionGames games;
    for (const PositionCount& count : found->second.positions) {
        const auto index = static_cast<std::size_t>(count.position);
        if (index < games.at.size()) games.at[index] += count.count;
    }
    games.appearances = static_cast<std::uint32_t>(std::max(found->second.appearances, 0));
    games.starts = static_cast<std::uint32_t>(std::max(found->second.starts, 0));
    return history::playing_position(listed, games);
}

json::OrderedJson load_commitment(db::Connection& connection, std::int64_t player_id) {
    const auto row = connection.query_optional("SELECT year, wave FROM commitments WHERE recruit_id = ?1", player_id);
    if (!row) return nullptr;
    return json::OrderedJson::array({row->get<std::int64_t>(0), row->get<std::int32_t>(1)});
}

// Every award he won: by year, national awards first, then as stored. A kind text that names no
// award reads as an all-conference selection.
json::OrderedJson load_player_honors(db::Connection& connection, std::int64_t player_id) {
    json::OrderedJson honors = json::OrderedJson::array();
    for (const auto& row : connection.query(
             "SELECT a.year, a.kind, c.abbrev, a.team, a.slot FROM awards a LEFT JOIN conferences c ON "
             "c.id = a.conference_id WHERE a.player_id = ?1 ORDER BY a.year, a.conference_id IS NOT NULL, a.rowid",
             player_id)) {
        json::OrderedJson honor = json::OrderedJson::object();
        honor["year"] = row.get<std::int64_t>(0);
        honor["kind"] = parse_award_kind(row.get<std::string>(1)).value_or(AwardKind::AllConference);
        const auto conference = row.get<std::optional<std::string>>(2);
        honor["conference"] = json::nullable(conference);
        honor["team"] = row.get<std::uint8_t>(3);
        const auto slot = row.get<std::optional<std::string>>(4);
        honor["slot"] = json::nullable(slot);
        honors.push_back(std::move(honor));
    }
    return honors;
}

json::OrderedJson write_rating_history(const std::vector<history::RatingHistoryEntry>& entries) {
    json::OrderedJson list = json::OrderedJson::array();
    for (const history::RatingHistoryEntry& entry : entries) {
        json::OrderedJson out = json::OrderedJson::object();
        out["year"] = entry.year;
        out["class"] = entry.class_text;
        out["ovr"] = entry.ovr;
        json::OrderedJson ratings = json::OrderedJson::array();
        for (const auto& value : entry.ratings) ratings.push_back(json::nullable(value));
        out["ratings"] = std::move(ratings);
        list.push_back(std::move(out));
    }
    return list;
}

std::vector<history::DevelopmentRow> load_development_rows(db::Connection& connection, std::int64_t player_id) {
    std::vector<history::DevelopmentRow> rows;
    for (const auto& row : connection.query(
             "SELECT year, ovr_before, ovr_after, ratings_before, ratings_after FROM development WHERE player_id = ?1 "
             "ORDER BY year",
             player_id)) {
        rows.push_back({row.get<std::int64_t>(0), row.get<std::int32_t>(1), row.get<std::int32_t>(2),
                        row.get<std::string>(3), row.get<std::string>(4)});
    }
    return rows;
}

// The last college season of a departed player: see history::last_college_season. The save's first
// season is its first archived one (this year before any), the last closed one this year's once the
// postseason is over.
std::int64_t departed_players_last_season(db::Connection& connection, const GameRow& game, std::int64_t hs_class,
                                          std::optional<std::int64_t> last_listed,
                                          const std::vector<history::DevelopmentRow>& development) {
    const auto first_season =
        connection.query_value<std::int64_t>("SELECT COALESCE(MIN(year), ?1) FROM seasons", game.year);
    const std::int64_t last_closed = game.phase >= Phase::PostseasonWrap ? game.year : game.year - 1;
    std::optional<std::int64_t> last_developed;
    for (const history::DevelopmentRow& row : development) {
        last_developed = last_developed ? std::max(*last_developed, row.year) : row.year;
    }
    return history::last_college_season(hs_class, last_listed, last_developed, first_season, last_closed);
}

}  // namespace

json::OrderedJson player_profile(db::Connection& connection, std::int64_t player_id) {
    const GameRow game = load_game_row(connection);
    const std::int64_t year = game.year;
    const auto found = connection.query_optional(kPlayerRow, player_id);
    if (!found) raise(AppError::message(fmt::format("no player {}", player_id)));
    const db::Row& row = *found;

    const Position listed = parse_stored_position(row.get<std::string>(2));
    const std::int64_t hs_class = row.get<std::int64_t>(3);
    const std::string status = row.get<std::string>(4);
    const std::vector<std::int32_t> ratings = read_player_ratings(row, kFirstRatingColumn, listed);

    std::vector<history::CareerSeason> seasons = load_career_seasons(connection, player_id, year, hs_class);
    // Only the leagues of his own seasons: a page costs the same however many seasons the save has.
    BaselinesByYear baselines;
    for (const history::CareerSeason& season : seasons) {
        if (!baselines.contains(season.year)) baselines.merge(load_year_baselines(connection, season.year));
    }
    FieldingByPlayer by_player = load_fielding_lines(connection, {FieldingScope::Player{player_id}}, year, baselines);
    std::vector<FieldingLine> fielding = std::move(by_player[player_id]);
    value_career_seasons(seasons, baselines, listed, fielding);
    std::erase_if(fielding, [](const FieldingLine& line) { return line.position == Position::DH; });

    std::vector<history::DevelopmentRow> development = load_development_rows(connection, player_id);
    std::optional<std::int64_t> last_season =
        seasons.empty() ? std::nullopt : std::optional<std::int64_t>(seasons.back().year);
    if (status == "departed") {
        last_season = departed_players_last_season(connection, game, hs_class, last_season, development);
    }
    const history::ProfileLabels labels = history::profile_labels(status, hs_class, year, last_season);
    const std::optional<Position> playing =
        labels.shows_playing ? playing_position(connection, player_id, listed, year) : std::nullopt;

    json::OrderedJson out = json::OrderedJson::object();
    out["id"] = player_id;
    out["first_name"] = row.get<std::string>(0);
    out["last_name"] = row.get<std::string>(1);
    write_position_field(out, "position", listed);
    write_optional_small_int_field(out, "playing", playing);
    out["class"] = labels.class_text;
    out["status"] = labels.status;
    out["bats"] = row.get<std::string>(5);
    out["throws"] = row.get<std::string>(6);
    out["hometown"] = row.get<std::string>(7);
    out["home_state"] = row.get<std::string>(8);
    if (const auto program_id = row.get<std::optional<std::int64_t>>(11)) {
        json::OrderedJson program = json::OrderedJson::object();
        program["id"] = *program_id;
        program["school"] = row.get<std::string>(12);
        program["nickname"] = row.get<std::string>(13);
        program["conference"] = row.get<std::string>(14);
        write_colors_field(program, Colors{row.get<std::string>(15), row.get<std::string>(16)});
        out["program"] = std::move(program);
    } else {
        out["program"] = nullptr;
    }
    out["stars"] = json::nullable(row.get<std::optional<std::int32_t>>(9));
    out["national_rank"] = json::nullable(row.get<std::optional<std::int32_t>>(17));
    out["position_rank"] = json::nullable(row.get<std::optional<std::int32_t>>(18));
    out["signed"] = load_commitment(connection, player_id);

    json::OrderedJson rating_history = json::OrderedJson::array();
    if (labels.hidden) {
        out["potential"] = nullptr;
        out["ovr"] = nullptr;
        out["ratings"] = nullptr;
    } else {
        const auto potential = row.get<std::optional<std::string>>(10);
        out["potential"] = json::nullable(potential);
        const std::int32_t ovr = overall_rating(playing.value_or(listed), ratings);
        out["ovr"] = ovr;
        write_int_array_field(out, "ratings", ratings);
        rating_history = write_rating_history(history::build_rating_history(
            listed, hs_class, std::move(development), status == "departed", last_season, {year, ovr, ratings}));
    }

    json::OrderedJson season_list = json::OrderedJson::array();
    for (const history::CareerSeason& season : seasons) season_list.push_back(write_career_season(season));
    out["seasons"] = std::move(season_list);
    json::OrderedJson fielding_list = json::OrderedJson::array();
    for (const FieldingLine& line : fielding) {
        json::OrderedJson entry = json::OrderedJson::object();
        write_fielding_fields(entry, line);
        fielding_list.push_back(std::move(entry));
    }
    out["fielding"] = std::move(fielding_list);
    json::OrderedJson games = json::OrderedJson::array();
    for (const history::GameLogEntry& entry : load_game_log(connection, player_id, year)) {
        games.push_back(write_game_log_entry(entry));
    }
    out["games"] = std::move(games);
    out["rating_history"] = std::move(rating_history);
    out["honors"] = load_player_honors(connection, player_id);
    return out;
}

}  // namespace bt
