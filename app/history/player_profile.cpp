/*
 * Builds the JSON object of one player's page from the save. player_profile reads the current year
 * and the stored player row first, then his seasons, because their years decide which league
 * baselines to load, and both fielding and season values take those baselines. Seasons, status and
 * development rows then give his last season, which goes into the labels. The labels decide
 * whether a playing position is looked up and whether ratings, OVR and potential are shown. The
 * fields are filled after that, with the commitment, game log and honours queried as their turn
 * comes.
 */
#include "app/history/player_profile.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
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

// Columns 0 to 10 are the player's, 11 to 16 his program's, 17 and 18 his recruiting ranks, the rating
// block from 19 on.
constexpr int kProgramColumn = 12;
constexpr int kRankColumn = 17;
constexpr int kFirstRatingColumn = 19;

// read_profile_player picks these columns by number, so adding or moving one ahead of the ratings
// means changing the column constants and the type lists there too. Both joins are LEFT joins so
// that a player without a program still gives a row, with nulls in columns 11 to 16.
const std::string kPlayerRow = fmt::format(
    "SELECT p.first_name, p.last_name, p.position, p.hs_class, p.status, p.bats, p.throws, p.hometown, "
    "p.home_state, p.stars, p.potential, g.id, g.school, g.nickname, c.abbrev, g.primary_color, g.secondary_color, "
    "p.national_rank, p.position_rank, {} FROM players p LEFT JOIN programs g ON g.id = p.program_id "
    "LEFT JOIN conferences c ON c.id = g.conference_id WHERE p.id = ?1",
    kRatingColumns);

// Filled only when the player row carries a program id; the five texts after the id come from
// columns 12 to 16 in one read.
struct ProfileProgram {
    std::int64_t id = 0;
    std::string school;
    std::string nickname;
    std::string conference;
    Colors colors;
};

// The page's players row: everything it shows of him that is stored, before the labels of his year.
struct ProfilePlayer {
    std::string first_name;
    std::string last_name;
    Position position = Position::DH;  // listed
    std::int64_t hs_class = 0;
    std::string status;
    std::string bats;
    std::string throws;
    std::string hometown;
    std::string home_state;
    // Stays empty when the column is null and reaches the page as JSON null, so a player without a
    // star rating can be told from one with 0 stars.
    std::optional<std::int32_t> stars;
    std::optional<std::string> potential;
    std::optional<ProfileProgram> program;  // none for a recruit or a player no program holds
    std::optional<std::int32_t> national_rank;
    std::optional<std::int32_t> position_rank;
    std::vector<std::int32_t> ratings;  // the listed position's set, in whole points
};

// Turns the row of kPlayerRow into a ProfilePlayer. The position is read as text into a local
// first, because it has to be parsed, and the ratings at the end depend on the parsed value.
ProfilePlayer read_profile_player(const db::Row& row) {
    ProfilePlayer p;
    std::string position;
    std::optional<std::int64_t> program_id;
    // Takes columns 0 to 11 in one go. The last of them is the program's id, read as optional here
    // because it tells whether the program columns after it hold anything.
    std::tie(p.first_name, p.last_name, position, p.hs_class, p.status, p.bats, p.throws, p.hometown, p.home_state,
             p.stars, p.potential, program_id) =
        row.as<std::string, std::string, std::string, std::int64_t, std::string, std::string, std::string, std::string,
               std::string, std::optional<std::int32_t>, std::optional<std::string>, std::optional<std::int64_t>>();
    p.position = parse_stored_position(position);
    // Without an id the LEFT JOIN leaves the school, nickname and colours null, and the read below
    // asks for plain strings, so it must not run for a player without a program.
    if (program_id) {
        ProfileProgram& program = p.program.emplace();
        program.id = *program_id;
        std::tie(program.school, program.nickname, program.conference, program.colors.primary,
                 program.colors.secondary) =
            row.as_from<std::string, std::string, std::string, std::string, std::string>(kProgramColumn);
    }
    std::tie(p.national_rank, p.position_rank) =
        row.as_from<std::optional<std::int32_t>, std::optional<std::int32_t>>(kRankColumn);
    // Needs p.position already parsed: the position selects which rating set is read from column
    // 19 on.
    p.ratings = read_player_ratings(row, kFirstRatingColumn, p.position);
    return p;
}

// A player without a program gets null rather than an empty object, so a reader of the page has
// one test to make.
json::OrderedJson write_profile_program(const std::optional<ProfileProgram>& program) {
    if (!program) return nullptr;
    json::OrderedJson out = json::OrderedJson::object();
    out["id"] = program->id;
    out["school"] = program->school;
    out["nickname"] = program->nickname;
    out["conference"] = program->conference;
    write_colors_field(out, program->colors);
    return out;
}

// Finds the position he has really played in `year` by copying his counted games into the form the
// history rule takes. Empty when nothing is counted for him, in which case the OVR falls back to
// the listed position.
std::optional<Position> playing_position(db::Connection& connection, std::int64_t player_id, Position listed,
                                         std::int64_t year) {
    const auto counted = count_position_games(connection, year, player_id);
    const auto found = counted.find(player_id);
    if (found == counted.end()) return std::nullopt;
    history::PositionGames games;
    for (const PositionCount& count : found->second.positions) {
        // The position's enum value is the slot in games.at. A value beyond the array is skipped
        // instead of being written past its end, and counts for the same position add up.
        const auto index = static_cast<std::size_t>(count.position);
        if (index < games.at.size()) games.at[index] += count.count;
    }
    // The counts are signed in the source and unsigned in the target. Clamping at 0 first keeps a
    // value such as -1 from turning into 4294967295.
    games.appearances = static_cast<std::uint32_t>(std::max(found->second.appearances, 0));
    games.starts = static_cast<std::uint32_t>(std::max(found->second.starts, 0));
    return history::playing_position(listed, games);
}

// Gives the pair [year, wave], for example [2031, 2], or null when the player has no commitment
// row.
json::OrderedJson load_commitment(db::Connection& connection, std::int64_t player_id) {
    const auto row = connection.query_optional("SELECT year, wave FROM commitments WHERE recruit_id = ?1", player_id);
    if (!row) return nullptr;
    const auto [year, wave] = row->as<std::int64_t, std::int32_t>();
    return json::OrderedJson::array({year, wave});
}

// Every award he won: by year, national awards first, then as stored. A kind text that names no
// award reads as an all-conference selection.
json::OrderedJson load_player_honors(db::Connection& connection, std::int64_t player_id) {
    json::OrderedJson honors = json::OrderedJson::array();
    // `conference_id IS NOT NULL` is 0 for an award without a conference and 1 for the others,
    // which puts the national ones first within a year. The LEFT JOIN keeps those awards in the
    // result, with a null conference.
    for (const auto& row : connection.query(
             "SELECT a.year, a.kind, c.abbrev, a.team, a.slot FROM awards a LEFT JOIN conferences c ON "
             "c.id = a.conference_id WHERE a.player_id = ?1 ORDER BY a.year, a.conference_id IS NOT NULL, a.rowid",
             player_id)) {
        const auto [year, kind, conference, team, slot] =
            row.as<std::int64_t, std::string, std::optional<std::string>, std::uint8_t, std::optional<std::string>>();
        json::OrderedJson honor = json::OrderedJson::object();
        honor["year"] = year;
        honor["kind"] = parse_award_kind(kind).value_or(AwardKind::AllConference);
        honor["conference"] = json::nullable(conference);
        honor["team"] = team;
        honor["slot"] = json::nullable(slot);
        honors.push_back(std::move(honor));
    }
    return honors;
}

// Writes the entries in the order given. A rating missing from an entry becomes null in its place,
// so the remaining values keep their index in the array.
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

// One row per stored development step, oldest first. The before and after ratings are read as text
// and passed on like that to build_rating_history.
std::vector<history::DevelopmentRow> load_development_rows(db::Connection& connection, std::int64_t player_id) {
    std::vector<history::DevelopmentRow> rows;
    for (const auto& row : connection.query(
             "SELECT year, ovr_before, ovr_after, ratings_before, ratings_after FROM development WHERE player_id = ?1 "
             "ORDER BY year",
             player_id)) {
        history::DevelopmentRow entry;
        std::tie(entry.year, entry.ovr_before, entry.ovr_after, entry.ratings_before, entry.ratings_after) =
            row.as<std::int64_t, std::int32_t, std::int32_t, std::string, std::string>();
        rows.push_back(std::move(entry));
    }
    return rows;
}

// The last college season of a departed player: see history::last_college_season. The save's first
// season is its first archived one (this year before any), the last closed one this year's once the
// postseason is over.
std::int64_t departed_players_last_season(db::Connection& connection, const GameRow& game, std::int64_t hs_class,
                                          std::optional<std::int64_t> last_listed,
                                          const std::vector<history::DevelopmentRow>& development) {
    // MIN over an empty table still returns one row holding null, so COALESCE supplies this year
    // and the query has a value even before any season is archived.
    const auto first_season =
        connection.query_value<std::int64_t>("SELECT COALESCE(MIN(year), ?1) FROM seasons", game.year);
    // Relies on the order of the Phase values. In 2034 the last closed season is 2033 until
    // PostseasonWrap is reached, and 2034 from that phase on.
    const std::int64_t last_closed = game.phase >= Phase::PostseasonWrap ? game.year : game.year - 1;
    std::optional<std::int64_t> last_developed;
    for (const history::DevelopmentRow& row : development) {
        // Takes the latest year by comparison, so the result does not hang on the order of the
        // rows. It stays empty for a player with no development rows.
        last_developed = last_developed ? std::max(*last_developed, row.year) : row.year;
    }
    return history::last_college_season(hs_class, last_listed, last_developed, first_season, last_closed);
}

}  // namespace

json::OrderedJson player_profile(db::Connection& connection, std::int64_t player_id) {
    const GameRow game = load_game_row(connection);
    const std::int64_t year = game.year;
    const auto found = connection.query_optional(kPlayerRow, player_id);
    // The row is dereferenced right below, so an unknown id has to leave the function here.
    if (!found) raise(AppError::message(fmt::format("no player {}", player_id)));
    const ProfilePlayer player = read_profile_player(*found);
    const Position listed = player.position;
    const std::int64_t hs_class = player.hs_class;
    const std::string& status = player.status;
    const std::vector<std::int32_t>& ratings = player.ratings;

    std::vector<history::CareerSeason> seasons = load_career_seasons(connection, player_id, year, hs_class);
    // Only the leagues of his own seasons: a page costs the same however many seasons the save has.
    BaselinesByYear baselines;
    for (const history::CareerSeason& season : seasons) {
        // Two seasons can share a year when he appeared for two programs. With 2030, 2030 and 2031
        // in the list, the leagues of 2030 are loaded once and those of 2031 once.
        if (!baselines.contains(season.year)) baselines.merge(load_year_baselines(connection, season.year));
    }
    // Comes after the baselines are complete, since the fielding lines are built against them.
    FieldingByPlayer by_player = load_fielding_lines(connection, {FieldingScope::Player{player_id}}, year, baselines);
    std::vector<FieldingLine> fielding = std::move(by_player[player_id]);
    // Writes war and fip_base into the seasons in place. It has to run before the seasons are
    // written out below, and while `fielding` still holds its DH lines.
    value_career_seasons(seasons, baselines, listed, fielding);
    // The DH lines take part in the valuation above but are left off the page's fielding list, so
    // this must not move ahead of it.
    std::erase_if(fielding, [](const FieldingLine& line) { return line.position == Position::DH; });

    std::vector<history::DevelopmentRow> development = load_development_rows(connection, player_id);
    // The list is in year order with the running season at the end, so the last element carries
    // his latest year. A player without seasons has none.
    std::optional<std::int64_t> last_season =
        seasons.empty() ? std::nullopt : std::optional<std::int64_t>(seasons.back().year);
    // For a departed player the latest listed season is only one of the inputs: his class year,
    // his development rows and the save's range of seasons count too. The development rows are
    // read here and moved away further down, so this has to stay first.
    if (status == "departed") {
        last_season = departed_players_last_season(connection, game, hs_class, last_season, development);
    }
    const history::ProfileLabels labels = history::profile_labels(status, hs_class, year, last_season);
    // The games are counted only when the labels ask for a playing position; otherwise the page
    // shows none and the OVR uses the listed one.
    const std::optional<Position> playing =
        labels.shows_playing ? playing_position(connection, player_id, listed, year) : std::nullopt;

    json::OrderedJson out = json::OrderedJson::object();
    out["id"] = player_id;
    out["first_name"] = player.first_name;
    out["last_name"] = player.last_name;
    write_position_field(out, "position", listed);
    write_optional_small_int_field(out, "playing", playing);
    out["class"] = labels.class_text;
    out["status"] = labels.status;
    out["bats"] = player.bats;
    out["throws"] = player.throws;
    out["hometown"] = player.hometown;
    out["home_state"] = player.home_state;
    out["program"] = write_profile_program(player.program);
    out["stars"] = json::nullable(player.stars);
    out["national_rank"] = json::nullable(player.national_rank);
    out["position_rank"] = json::nullable(player.position_rank);
    out["signed"] = load_commitment(connection, player_id);

    // Declared before the branch so that a hidden player's page still has the field, as an empty
    // array, while his potential, OVR and ratings are null.
    json::OrderedJson rating_history = json::OrderedJson::array();
    if (labels.hidden) {
        out["potential"] = nullptr;
        out["ovr"] = nullptr;
        out["ratings"] = nullptr;
    } else {
        out["potential"] = json::nullable(player.potential);
        // The ratings are the listed position's set, but the OVR is figured for the position he
        // plays when one is known. A listed shortstop who plays second base is thus rated as a
        // second baseman.
        const std::int32_t ovr = overall_rating(playing.value_or(listed), ratings);
        out["ovr"] = ovr;
        write_int_array_field(out, "ratings", ratings);
        // The braces hold the current point of the history: this year, the OVR just computed and
        // the ratings as they stand now. The development rows are moved in, so `development` must
        // not be used after this call.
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
    // Limited to the current year, unlike the seasons and fielding lists, which can reach back
    // over his career.
    for (const history::GameLogEntry& entry : load_game_log(connection, player_id, year)) {
        games.push_back(write_game_log_entry(entry));
    }
    out["games"] = std::move(games);
    out["rating_history"] = std::move(rating_history);
    out["honors"] = load_player_honors(connection, player_id);
    return out;
}

}  // namespace bt
