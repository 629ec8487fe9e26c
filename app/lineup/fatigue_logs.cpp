/*
 * Reads pitching and batting lines into logs keyed by player, then turns a log into readiness or
 * condition for a given day. Each loader's log goes to the matching compute function, which works
 * on copies of the players and needs no database. A player missing from a log counts as having no
 * entries, so the log has to reach back over the days that matter.
 */
#include "app/lineup/fatigue_logs.hpp"

#include <string>

#include "engine/core/enums.hpp"
#include "engine/sim/manager/depth.hpp"

namespace bt {
namespace {

// A program's logs are looked up for its roster only, so only the roster's lines are read.
// A player has one line a game, so his entries come in day and game order without ordering a game's
// lines among themselves: the games' day index answers them in that order, and nothing is sorted.
constexpr std::string_view kPitchCounts =
    "SELECT pl.player_id, g.day, pl.pitches FROM pitching_lines pl JOIN games g ON g.id = pl.game_id "
    "WHERE g.year = ?1 AND g.day >= ?2 AND g.home_runs IS NOT NULL "
    "AND (?3 IS NULL OR pl.player_id IN (SELECT id FROM players WHERE program_id = ?3 AND status = 'rostered')) "
    "ORDER BY g.day, g.id";

// The subquery repeats the save's one seed on each line, so the load can be drawn without a second
// query.
constexpr std::string_view kBattingDays =
    "SELECT b.player_id, g.day, b.position, b.entered, g.id, (SELECT seed FROM game WHERE id = 1) "
    "FROM batting_lines b JOIN games g ON g.id = b.game_id "
    "WHERE g.year = ?1 AND g.day >= ?2 AND g.home_runs IS NOT NULL "
    "AND (?3 IS NULL OR b.player_id IN (SELECT id FROM players WHERE program_id = ?3 AND status = 'rostered')) "
    "ORDER BY g.day, g.id";

// Looks up without inserting, since the log is const. The empty list is static, so the reference
// stays valid after the call for a player who has no entries.
template <typename Log>
const typename Log::mapped_type& entries_of(const Log& log, std::int64_t player_id) {
    static const typename Log::mapped_type kNone;
    const auto it = log.find(player_id);
    return it == log.end() ? kNone : it->second;
}

}  // namespace

PitchLog load_pitch_counts(db::Connection& connection, std::int64_t year, std::int32_t since,
                           std::optional<std::int64_t> program_id) {
    PitchLog log;
    db::Statement statement = connection.cached(kPitchCounts);
    statement.bind(year, since, program_id);
    while (statement.step()) {
        // Rows arrive by day and game, so appending keeps each player's entries in that order.
        log[statement.get<std::int64_t>(0)].push_back(
            sim::PitchLogEntry{statement.get<std::int32_t>(1), statement.get<std::uint32_t>(2)});
    }
    return log;
}

std::vector<sim::Pitcher> compute_pitcher_readiness(std::span<const sim::Pitcher> pitchers, const PitchLog& log,
                                                    std::int32_t day) {
    std::vector<sim::Pitcher> out(pitchers.begin(), pitchers.end());
    for (sim::Pitcher& pitcher : out) {
        // A pitcher without entries is still rated, from an empty list and his stamina.
        pitcher.readiness =
            sim::compute_readiness(day, entries_of(log, pitcher.id), pitcher.ratings[sim::pitching::kStamina]);
    }
    return out;
}

AppearanceLog load_batting_days(db::Connection& connection, std::int64_t year, std::int32_t since,
                                std::optional<std::int64_t> program_id) {
    AppearanceLog log;
    db::Statement statement = connection.cached(kBattingDays);
    statement.bind(year, since, program_id);
    while (statement.step()) {
        const std::int64_t player_id = statement.get<std::int64_t>(0);
        // An unknown position text gives none here and the line still counts, whereas the card
        // reader treats it as damage.
        const std::optional<Position> position = from_text<Position>(statement.get<std::string>(2));
        // A null in entered marks a starter; any text there means he came in later.
        const bool started = !statement.get<std::optional<std::string>>(3).has_value();
        // The seed column is a signed integer; its bits are the seed.
        const auto seed = static_cast<std::uint64_t>(statement.get<std::int64_t>(5));
        // The draw takes the save's seed, the game and the player, so reading the same line again
        // gives the same load.
        log[player_id].push_back(sim::draw_appearance_load(statement.get<std::int32_t>(1), position, started, seed,
                                                           statement.get<std::int64_t>(4), player_id));
    }
    return log;
}

StaffLineup staff_lineup(std::span<const sim::Hitter> hitters) {
    StaffLineup lineup{sim::auto_lineup(hitters), {}};
    // The chart is built from the order, so the order must already be in place.
    lineup.depth = sim::default_depth_chart(hitters, lineup.order);
    return lineup;
}

HitterCondition compute_hitter_condition(std::span<const sim::Hitter> hitters, const AppearanceLog& log,
                                         std::int32_t day, const ResolvedCard* card, const StaffLineup* staff) {
    HitterCondition out{std::vector<sim::Hitter>(hitters.begin(), hitters.end()), {}};
    // Conditions are set before the depth chart is applied, because the chart decides from them
    // who rests.
    for (sim::Hitter& hitter : out.hitters) hitter.condition = sim::hitter_condition(entries_of(log, hitter.id), day);
    // A card takes precedence: when both are passed, the staff's lineup is ignored.
    if (card != nullptr) {
        out.lineup = sim::apply_depth_chart(out.hitters, card->order, card->depth);
    } else if (staff != nullptr) {
        out.lineup = sim::apply_depth_chart(out.hitters, staff->order, staff->depth);
    } else {
        // Worked out from the hitters as passed in, not from the copies with the day's condition,
        // so it matches a lineup the caller worked out once and reuses.
        const StaffLineup worked_out = staff_lineup(hitters);
        out.lineup = sim::apply_depth_chart(out.hitters, worked_out.order, worked_out.depth);
    }
    return out;
}

}  // namespace bt
