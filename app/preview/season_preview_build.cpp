/*
 * Collects all that one program's preview needs into a PreviewSources and lets the engine assemble
 * it. The helpers each read one part from the save and reshape it into the engine's types, while
 * the build function at the end fixes their order. Some parts feed later ones: the strengths go
 * into the projection, and last season's lines and the present roster together decide who has
 * departed. Data about the league as a whole, such as names, strengths and pairings, sits beside
 * data about the single program.
 */
#include "app/preview/season_preview_build.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/error/error.hpp"
#include "app/game/game_row.hpp"
#include "app/game/stored_values.hpp"
#include "app/history/season_rows.hpp"
#include "app/lineup/lineup_view.hpp"
#include "app/lineup/rating_columns.hpp"
#include "app/lineup/roster_players.hpp"
#include "app/lineup/team_strengths.hpp"
#include "app/preview/poll_rows.hpp"
#include "app/preview/season_odds.hpp"
#include "app/season/program_schedule.hpp"
#include "app/stats/season_stat_rows.hpp"
#include "engine/preview/preview_assembly.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt {
namespace {

// Where the rating block starts in the departed and the newcomer rows.
constexpr int kDepartedRatingsAt = 3;
// Must equal the number of columns selected before the rating block: id, name, position, stars and
// potential take 0 to 4, so the ratings begin at 5. A column added in front of them shifts this
// value.
constexpr int kNewcomerRatingsAt = 5;

// The position is needed twice, to read the ratings and to weigh them into the overall, so callers
// must parse it from the row first.
std::int32_t ovr_from_row(const db::Row& row, int first, Position position) {
    const std::vector<std::int32_t> ratings = read_player_ratings(row, first, position);
    return overall_rating(position, ratings);
}

// Every program's school and the conference it is in today, as the program list names them.
void load_program_names(db::Connection& connection, PreviewSources& s) {
    for (const auto& row : connection.query(
             "SELECT p.id, p.school, c.abbrev FROM programs p JOIN conferences c ON c.id = p.conference_id")) {
        const auto [id, school, conference] = row.as<std::int64_t, std::string, std::string>();
        s.school_of.emplace(id, school);
        s.conference_of.emplace(id, conference);
    }
}

// The pairings in game id order, so that the strength-of-schedule sums run the same way every time.
std::vector<GamePairing> pairings_by_id(std::span<const StoredSeasonGame> games) {
    // Sorts pointers, which leaves the caller's list in schedule order for the projection and
    // copies no games. The pointers are used only within this call, while the span is valid.
    std::vector<const StoredSeasonGame*> by_id;
    by_id.reserve(games.size());
    for (const StoredSeasonGame& game : games) by_id.push_back(&game);
    std::sort(by_id.begin(), by_id.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    std::vector<GamePairing> pairings;
    pairings.reserve(by_id.size());
    for (const StoredSeasonGame* game : by_id) pairings.push_back(GamePairing{game->row.home_id, game->row.away_id});
    return pairings;
}

std::vector<PreviewGame> load_preview_games(db::Connection& connection, std::int64_t program_id, std::int64_t year) {
    std::vector<PreviewGame> games;
    // The loop variable is a non-const reference so that the stage and opponent strings can be
    // moved out of the schedule, which is not used again.
    for (ScheduleGame& game : load_program_schedule(connection, program_id, year)) {
        games.push_back(PreviewGame{game.day, std::move(game.stage), game.home, game.conference, game.opponent_id,
                                    std::move(game.opponent), game.runs_for, game.runs_against});
    }
    return games;
}

std::vector<PreviewRosterPlayer> load_preview_roster(db::Connection& connection, std::int64_t program_id,
                                                     std::int64_t year) {
    std::vector<PreviewRosterPlayer> roster;
    // The full name is built from both parts as a new string; the class label is moved, since the
    // loaded roster is dropped after the loop.
    for (RosterPlayer& player : load_roster_players(connection, program_id, year).players) {
        roster.push_back(PreviewRosterPlayer{player.id, player.first_name + " " + player.last_name, player.position,
                                             std::move(player.class_label)});
    }
    return roster;
}

// Last season's lines from the stat rows of that year, which for a closed year are the archived
// season rows: they still hold every program's players after the box lines were pruned.
SeasonLines load_last_season_lines(db::Connection& connection, std::int64_t program_id, std::int64_t last_year) {
    // Only the player id, the line and the war of each row are passed on. A player with both a
    // batting and a pitching row appears in both lists, and last_season_lines joins the two.
    const PlayerSeasonStats stats = load_player_season_stats(connection, program_id, last_year);
    std::vector<BattingSeason> batting;
    for (const BattingStatRow& row : stats.batting) batting.push_back(BattingSeason{row.player_id, row.line, row.war});
    std::vector<PitchingSeason> pitching;
    for (const PitchingStatRow& row : stats.pitching) {
        pitching.push_back(PitchingSeason{row.player_id, row.line, row.war});
    }
    return last_season_lines(batting, pitching);
}

// Runs one lookup per id and keeps the order of `ids`; an empty list runs no query. The lookup
// goes by id alone, with no filter on program or status, because these players are no longer on
// the roster.
std::vector<DepartedPlayer> load_departed(db::Connection& connection, std::span<const std::int64_t> ids) {
    std::vector<DepartedPlayer> departed;
    const std::string sql = fmt::format(
        "SELECT first_name || ' ' || last_name, position, hs_class, {} FROM players WHERE id = ?1", kRatingColumns);
    for (const std::int64_t id : ids) {
        const db::Row row = connection.query_one(sql, id);  // a missing player is the no-row error
        DepartedPlayer& player = departed.emplace_back();
        std::string position;
        player.id = id;
        std::tie(player.name, position, player.hs_class) = row.as<std::string, std::string, std::int64_t>();
        // Parsed before the ratings are read, since the overall depends on the position.
        player.position = parse_stored_position(position);
        player.ovr = ovr_from_row(row, kDepartedRatingsAt, player.position);
    }
    return departed;
}

std::vector<NewcomerRow> load_newcomers(db::Connection& connection, std::int64_t program_id, std::int64_t year) {
    std::vector<NewcomerRow> newcomers;
    // A newcomer is a rostered player whose high school class is the year before: in the 2031
    // season that is class 2030. The formatted text holds only the fixed column list, while the
    // program and class are bound as parameters.
    for (const auto& row : connection.query(
             fmt::format("SELECT id, first_name || ' ' || last_name, position, stars, potential, {} FROM players "
                         "WHERE program_id = ?1 AND status = 'rostered' AND hs_class = ?2",
                         kRatingColumns),
             program_id, year - 1)) {
        NewcomerRow& newcomer = newcomers.emplace_back();
        std::string position;
        // Stars may be null in the row and are read as an optional, so a player without them is
        // still listed.
        std::tie(newcomer.id, newcomer.name, position, newcomer.stars, newcomer.potential) =
            row.as<std::int64_t, std::string, std::string, std::optional<std::int64_t>, std::string>();
        newcomer.position = parse_stored_position(position);
        newcomer.ovr = ovr_from_row(row, kNewcomerRatingsAt, newcomer.position);
    }
    return newcomers;
}

// Reduces the lineup view to what the preview uses: the batting order with positions, the ratings
// of hitters and pitchers, and the pitching roles of the card.
PreviewLineupSource load_lineup_source(db::Connection& connection, std::int64_t program_id) {
    // The preview shows the ratings and the card, not the season lines.
    const LineupView view = build_lineup_view(connection, program_id, ViewLines::RatingsOnly);
    PreviewLineupSource source;
    for (const Slot& slot : view.card.order) source.order.push_back({slot.player_id, slot.position});
    for (const HitterEntry& hitter : view.hitters) source.hitters.push_back({hitter.player_id, hitter.ovr_at});
    for (const PitcherEntry& pitcher : view.pitchers) {
        source.pitchers.push_back({pitcher.player_id, pitcher.sp, pitcher.rp});
    }
    source.rotation = view.card.rotation;
    source.setup = view.card.setup;
    source.closer = view.card.closer;
    return source;
}

// Last year's risers still on the roster, the three largest gains first.
std::vector<DevelopmentGain> load_breakout_gains(db::Connection& connection, std::int64_t program_id,
                                                 std::int64_t last_year) {
    // Only strict gains count, and ties go to the lower player id, which makes the choice
    // repeatable. With gains of 6, 4, 4 and 4, the 6 and the two lowest ids among the 4s are kept.
    // Fewer than three risers give a shorter list.
    std::vector<DevelopmentGain> gains;
    for (const auto& row : connection.query(
             "SELECT d.player_id, d.ovr_before, d.ovr_after FROM development d JOIN players p ON p.id = d.player_id "
             "WHERE d.year = ?1 AND p.program_id = ?2 AND p.status = 'rostered' AND d.ovr_after > d.ovr_before "
             "ORDER BY d.ovr_after - d.ovr_before DESC, d.player_id LIMIT 3",
             last_year, program_id)) {
        gains.push_back(DevelopmentGain{row.get<std::int64_t>(0), row.get<std::int32_t>(1), row.get<std::int32_t>(2)});
    }
    return gains;
}

// Gives a JSON null when the program has no row for that year, so the preview can still be built
// without a season before.
json::OrderedJson load_last_season_row(db::Connection& connection, std::int64_t program_id, std::int64_t last_year) {
    const std::optional<SeasonRow> row = load_program_season(connection, program_id, last_year);
    return row ? write_season_row(*row) : json::OrderedJson(nullptr);
}

}  // namespace

SeasonPreview build_season_preview(db::Connection& connection, std::int64_t program_id) {
    const GameRow game = load_game_row(connection);
    const std::int64_t last_year = game.year - 1;

    PreviewSources s;
    s.year = game.year;
    s.program_id = program_id;
    // Holds the strengths of the league, not just of this program, because the projection plays
    // every program's games with them.
    s.strengths = load_team_strengths(connection, program_id);
    // Checked before the heavier reads and the projection, so a program without an entry is
    // refused early. The later steps can count on its strengths being there.
    if (!s.strengths.contains(program_id)) raise(AppError::fixed("no roster"));
    load_program_names(connection, s);
    s.poll = load_poll_rows(connection, game.year);
    // Reads the whole poll of last year but keeps only this program's row. If the program is not
    // in it, or there was no poll, `last_poll_row` stays as it was initialized.
    for (PollRow& row : load_poll_rows(connection, last_year)) {
        if (row.program_id == program_id) s.last_poll_row = std::move(row);
    }
    // The year's games are read once, for the schedule strengths and for the projection.
    const std::vector<StoredSeasonGame> games = load_season_games(connection, game.year);
    s.pairings = pairings_by_id(games);
    // With `false`, games already finished keep their results, so a preview opened during the
    // season projects only the rest. It needs `s.strengths`, filled above.
    s.projections = simulate_season_odds(connection, game, s.strengths, false, games);
    s.schedule = load_preview_games(connection, program_id, game.year);
    s.roster = load_preview_roster(connection, program_id, game.year);
    s.last_lines = load_last_season_lines(connection, program_id, last_year);
    // Must follow the two loads above: the departed are worked out from last season's lines and
    // the present roster, and with either still empty the list would be wrong.
    s.departed = load_departed(connection, departed_player_ids(s.last_lines, s.roster));
    s.newcomers = load_newcomers(connection, program_id, game.year);
    s.lineup_view = load_lineup_source(connection, program_id);
    // Development is looked up under last year, the same year as the season lines, and not under
    // the year being previewed.
    s.development = load_breakout_gains(connection, program_id, last_year);
    s.last_season = load_last_season_row(connection, program_id, last_year);

    auto preview = assemble_season_preview(s);
    // The assembly answers with either the preview or the fact it lacked. The second case is
    // raised as a damaged save, so the std::get below finds a preview.
    if (auto* missing = std::get_if<MissingFact>(&preview)) raise(AppError::damaged(missing->reason));
    return std::get<SeasonPreview>(std::move(preview));
}

}  // namespace bt
