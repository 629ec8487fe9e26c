/*
 * Builds finished award entries in two passes. The first reads each joined row into an entry and,
 * beside it, the season it was won in; the second values that season against its year's baselines
 * and fills in the stat line and figures. Between them the years and player-years that occur are
 * collected, so repeated ones are loaded once. The SELECT list, the column constants and the
 * reader agree by position alone and have to change together.
 */
#include "app/awards/award_entries.hpp"

#include <fmt/format.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "app/error/error.hpp"
#include "app/game/game_row.hpp"
#include "app/game/stored_values.hpp"
#include "app/stats/league_baselines.hpp"
#include "app/stats/stat_lines.hpp"

namespace bt {
namespace {

// Columns 0 to 14 are the award's, its player's and its program's, 15 to 29 the season's batting line,
// 30 to 42 its pitching line, then the year and the player's home.
constexpr int kBattingColumn = 15;
constexpr int kPitchingColumn = 30;
constexpr int kYearColumn = 43;

// The source's fragments go into the text as they are, so only constants may reach it; values are
// bound later. team_columns must yield exactly two columns, which land at 3 and 4, or every column
// after them is read from the wrong place. The sort term on conference_id is 0 for a national
// award and 1 for a conference one, which puts national awards first within a year.
std::string award_entries_sql(const AwardRowSource& source) {
    return fmt::format(
        "SELECT a.kind, a.conference_id, c.abbrev, {}, a.player_id, p.first_name, p.last_name, p.position, "
        "p.hs_class, a.program_id, g.school, g.primary_color, g.secondary_color, g.nickname, "
        "s.g, s.pa, s.ab, s.r, s.h, s.doubles, s.triples, s.hr, s.rbi, s.bb, s.so, s.hbp, s.sb, s.cs, s.sf, "
        "s.p_g, s.p_gs, s.p_w, s.p_l, s.p_sv, s.p_outs, s.p_h, s.p_r, s.p_er, s.p_bb, s.p_so, s.p_hr, s.p_hbp, "
        "a.year, p.hometown, p.home_state FROM {} JOIN players p ON p.id = a.player_id "
        "JOIN programs g ON g.id = a.program_id LEFT JOIN conferences c ON c.id = a.conference_id "
        "LEFT JOIN player_seasons s ON s.player_id = a.player_id AND s.year = a.year AND s.program_id = a.program_id "
        "WHERE {} ORDER BY a.year, a.conference_id IS NOT NULL, c.name, a.rowid",
        source.team_columns, source.table, source.filter);
}

AwardKind read_award_kind(const std::string& text) {
    const auto kind = parse_award_kind(text);
    if (!kind) raise(AppError::damaged(fmt::format("award kind {}", text)));
    return *kind;
}

// The season an entry is valued on: zeros when no season of his is archived for the year and program.
struct AwardSeason {
    BattingLine batting;
    PitchingLine pitching;
};

// An entry as its row stores it, its line and figures still empty, and its season.
struct StoredAwardEntry {
    AwardEntry entry;
    AwardSeason season;
};

StoredAwardEntry read_award_entry(const db::Statement& row) {
    StoredAwardEntry stored;
    AwardEntry& e = stored.entry;
    std::string kind_text;
    std::string first_name;
    std::string last_name;
    std::string position;
    std::int64_t hs_class = 0;
    std::optional<std::string> primary_color;
    std::optional<std::string> secondary_color;
    // Variables and types pair up with columns 0 to 14 by position. For a finalist the team
    // fragment supplies 1 and NULL, so his team is 1 and his slot empty.
    std::tie(kind_text, e.conference_id, e.conference, e.team, e.slot, e.player_id, first_name, last_name, position,
             hs_class, e.program_id, e.school, primary_color, secondary_color, e.nickname) =
        row.as<std::string, std::optional<std::int64_t>, std::optional<std::string>, std::uint8_t,
               std::optional<std::string>, std::int64_t, std::string, std::string, std::string, std::int64_t,
               std::int64_t, std::string, std::optional<std::string>, std::optional<std::string>, std::string>();
    e.position = parse_stored_position(position);
    // The outer join leaves the season columns NULL when no season matches, so the games column
    // tells whether there is a batting line to read.
    const bool has_season = row.get<std::optional<std::int64_t>>(kBattingColumn).has_value();
    if (has_season) stored.season.batting = read_batting_line(row, kBattingColumn);
    stored.season.pitching = read_pitching_line(row, kPitchingColumn);
    std::string hometown;
    std::string home_state;
    // The year has to be read before the class label, which is worked out from it and hs_class.
    std::tie(e.year, hometown, home_state) = row.as_from<std::int64_t, std::string, std::string>(kYearColumn);
    e.kind = read_award_kind(kind_text);
    e.name = player_display_name(first_name, last_name);
    e.class_label = std::string(award_class_label(e.year, hs_class));
    e.colors = {primary_color.value_or(std::string(kDefaultPrimaryColor)),
                secondary_color.value_or(std::string(kDefaultSecondaryColor))};
    e.face_key = face_key(e.player_id, e.name, hometown_text(hometown, home_state));
    return stored;
}

}  // namespace

std::vector<AwardEntry> load_award_entries(db::Connection& connection, const AwardRowSource& source,
                                           std::span<const db::Value> parameters) {
    // The rows first; then the baselines of their years and the fielding of each entry's player in its
    // year only, which is all a row's value and its stats read.
    std::vector<AwardEntry> entries;
    std::vector<AwardSeason> seasons;  // in entry order
    {
        // The inner block ends this statement before the loads below run their own queries.
        db::Statement rows = connection.cached(award_entries_sql(source));
        rows.bind_values(parameters);
        while (rows.step()) {
            StoredAwardEntry stored = read_award_entry(rows);
            entries.push_back(std::move(stored.entry));
            seasons.push_back(stored.season);
        }
    }
    if (entries.empty()) return entries;

    const std::int64_t current_year = load_game_row(connection).year;
    std::set<std::int64_t> years;
    // A pair is kept once however many awards he won: two in 2031 and one in 2032 give two pairs,
    // hence two fielding loads and not three.
    std::set<std::pair<std::int64_t, std::int64_t>> player_years;
    for (const AwardEntry& e : entries) {
        years.insert(e.year);
        player_years.emplace(e.player_id, e.year);
    }
    const BaselinesByYear baselines = load_baselines_of_years(connection, current_year, years);
    std::map<std::pair<std::int64_t, std::int64_t>, std::vector<FieldingLine>> fielding;
    for (const auto& [player, year] : player_years) {
        FieldingByPlayer lines = load_fielding_lines(connection, FieldingScope{FieldingScope::PlayerYear{player, year}},
                                                     current_year, baselines);
        // A player without fielding that year gets no map entry, and the loop below falls back to
        // no_lines.
        if (auto found = lines.find(player); found != lines.end()) {
            fielding.emplace(std::pair(player, year), std::move(found->second));
        }
    }
    // Declared outside the loop because player_lines refers to it.
    const std::vector<FieldingLine> no_lines;

    for (std::size_t i = 0; i < entries.size(); ++i) {
        AwardEntry& e = entries[i];
        const auto lines = fielding.find({e.player_id, e.year});
        const std::vector<FieldingLine>& player_lines = lines == fielding.end() ? no_lines : lines->second;
        // The position is the one in the player's row now, which need not be the one he held in
        // the award's year.
        const double war = player_value(baselines_of(baselines, e.year), e.year, e.program_id, e.position,
                                        seasons[i].batting, seasons[i].pitching, player_lines)
                               .war;
        AwardStats stats = award_entry_stats(e.kind, e.slot, e.position, seasons[i].batting, seasons[i].pitching,
                                             player_lines, e.year, e.program_id, war);
        e.line = std::move(stats.line);
        e.extra_stats = std::move(stats.extras);
    }
    return entries;
}

}  // namespace bt
