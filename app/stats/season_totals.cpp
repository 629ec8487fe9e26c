/*
 * Keeps running season totals beside the box lines, per program, per league position, per player
 * and per player's position. Finished games are first summed in memory, one side at a time, into a
 * batch; storing the batch adds its sums to the four tables and empties it. The recount rebuilds a
 * year's tables from the lines of its scored games instead, and must count by the same rules as
 * the batch. The loaders read the player tables back as season rows and fielding lines.
 */
#include "app/stats/season_totals.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/core/enums.hpp"
#include "engine/sim/game/stored.hpp"

namespace bt {
namespace {

// Adds to the kept row: `excluded` is the row offered for insertion, so a kept 10 games and a
// batch of 2 give 12. The recount uses the same conflict clause but overwrites, since its sums
// already cover the whole year.
constexpr std::string_view kAddProgram =
    "INSERT INTO program_season_totals (year, program_id, games, pa, ab, r, h, doubles, triples, hr, bb, hbp, sf, "
    "sb, cs, po, a, e, p_lines, p_starts, p_outs, p_h, p_r, p_er, p_bb, p_so, p_hr, p_hbp) VALUES (?1, ?2, ?3, ?4, "
    "?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27, "
    "?28) ON CONFLICT (year, program_id) DO UPDATE SET games = games + excluded.games, pa = pa + excluded.pa, "
    "ab = ab + excluded.ab, r = r + excluded.r, h = h + excluded.h, doubles = doubles + excluded.doubles, "
    "triples = triples + excluded.triples, hr = hr + excluded.hr, bb = bb + excluded.bb, hbp = hbp + excluded.hbp, "
    "sf = sf + excluded.sf, sb = sb + excluded.sb, cs = cs + excluded.cs, po = po + excluded.po, a = a + excluded.a, "
    "e = e + excluded.e, p_lines = p_lines + excluded.p_lines, p_starts = p_starts + excluded.p_starts, "
    "p_outs = p_outs + excluded.p_outs, p_h = p_h + excluded.p_h, p_r = p_r + excluded.p_r, p_er = p_er + "
    "excluded.p_er, p_bb = p_bb + excluded.p_bb, p_so = p_so + excluded.p_so, p_hr = p_hr + excluded.p_hr, "
    "p_hbp = p_hbp + excluded.p_hbp";

// Here the key is the position's text code across the whole league, with no program. oaa and fld
// arrive as whole numbers, already converted by the batch.
constexpr std::string_view kAddPosition =
    "INSERT INTO position_season_totals (year, position, lines, pa, fo, oaa, fld) VALUES (?1, ?2, ?3, ?4, ?5, ?6, "
    "?7) ON CONFLICT (year, position) DO UPDATE SET lines = lines + excluded.lines, pa = pa + excluded.pa, "
    "fo = fo + excluded.fo, oaa = oaa + excluded.oaa, fld = fld + excluded.fld";

// A player's kept rows are changed in place when they exist, and written when they do not: most of a
// batch's players already have theirs, and a plain update is cheaper than an insert that conflicts. A
// player who only batted (or only pitched) in the batch has only those columns changed.
constexpr std::string_view kChangePlayer =
    "UPDATE player_season_totals SET g = g + ?4, pa = pa + ?5, ab = ab + ?6, r = r + ?7, h = h + ?8, doubles = "
    "doubles + ?9, triples = triples + ?10, hr = hr + ?11, rbi = rbi + ?12, bb = bb + ?13, so = so + ?14, hbp = hbp "
    "+ ?15, sb = sb + ?16, cs = cs + ?17, sf = sf + ?18, p_g = p_g + ?19, p_gs = p_gs + ?20, p_w = p_w + ?21, p_l = "
    "p_l + ?22, p_sv = p_sv + ?23, p_outs = p_outs + ?24, p_h = p_h + ?25, p_r = p_r + ?26, p_er = p_er + ?27, p_bb = "
    "p_bb + ?28, p_so = p_so + ?29, p_hr = p_hr + ?30, p_hbp = p_hbp + ?31 WHERE year = ?1 AND program_id = ?2 AND "
    "player_id = ?3";
// ?1 to ?18 mean the same as in kChangePlayer; a new batting column must be added to both and to
// the insert.
constexpr std::string_view kChangePlayerBatting =
    "UPDATE player_season_totals SET g = g + ?4, pa = pa + ?5, ab = ab + ?6, r = r + ?7, h = h + ?8, doubles = "
    "doubles + ?9, triples = triples + ?10, hr = hr + ?11, rbi = rbi + ?12, bb = bb + ?13, so = so + ?14, hbp = hbp "
    "+ ?15, sb = sb + ?16, cs = cs + ?17, sf = sf + ?18 WHERE year = ?1 AND program_id = ?2 AND player_id = ?3";
// The counts are numbered afresh from ?4, so p_g is ?4 here but ?19 in kChangePlayer. This
// statement therefore needs its own bind list.
constexpr std::string_view kChangePlayerPitching =
    "UPDATE player_season_totals SET p_g = p_g + ?4, p_gs = p_gs + ?5, p_w = p_w + ?6, p_l = p_l + ?7, p_sv = p_sv + "
    "?8, p_outs = p_outs + ?9, p_h = p_h + ?10, p_r = p_r + ?11, p_er = p_er + ?12, p_bb = p_bb + ?13, p_so = p_so + "
    "?14, p_hr = p_hr + ?15, p_hbp = p_hbp + ?16 WHERE year = ?1 AND program_id = ?2 AND player_id = ?3";

// EXISTS can stop at the first row found, so the test stays cheap however many players the year
// holds.
constexpr std::string_view kYearHasPlayers = "SELECT EXISTS (SELECT 1 FROM player_season_totals WHERE year = ?1)";
constexpr std::string_view kYearHasPlayerPositions =
    "SELECT EXISTS (SELECT 1 FROM player_position_totals WHERE year = ?1)";

// Takes its 31 parameters in the same order as kChangePlayer, so that one bind list serves the
// update and the insert that follows when no row was changed. It has no conflict clause: it must
// run only for a player without a kept row.
constexpr std::string_view kAddPlayer =
    "INSERT INTO player_season_totals (year, program_id, player_id, g, pa, ab, r, h, doubles, triples, hr, rbi, bb, "
    "so, hbp, sb, cs, sf, p_g, p_gs, p_w, p_l, p_sv, p_outs, p_h, p_r, p_er, p_bb, p_so, p_hr, p_hbp) VALUES (?1, ?2, "
    "?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, "
    "?26, ?27, ?28, ?29, ?30, ?31)";

// Parameters ?1 to ?4 are the key and ?5 to ?12 the counts, numbered as in kAddPlayerPosition,
// again so that one bind list serves both.
constexpr std::string_view kChangePlayerPosition =
    "UPDATE player_position_totals SET lines = lines + ?5, pa = pa + ?6, fo = fo + ?7, po = po + ?8, a = a + ?9, "
    "e = e + ?10, oaa = oaa + ?11, fld = fld + ?12 WHERE year = ?1 AND program_id = ?2 AND player_id = ?3 AND "
    "position = ?4";

constexpr std::string_view kAddPlayerPosition =
    "INSERT INTO player_position_totals (year, program_id, player_id, position, lines, pa, fo, po, a, e, oaa, fld) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)";

// The recount: every kept row of the year to zero, then the sums of the lines of its scored games.
constexpr std::string_view kRecountSteps[] = {
    "UPDATE program_season_totals SET games = 0, pa = 0, ab = 0, r = 0, h = 0, doubles = 0, triples = 0, hr = 0, "
    "bb = 0, hbp = 0, sf = 0, sb = 0, cs = 0, po = 0, a = 0, e = 0, p_lines = 0, p_starts = 0, p_outs = 0, p_h = 0, "
    "p_r = 0, p_er = 0, p_bb = 0, p_so = 0, p_hr = 0, p_hbp = 0 WHERE year = ?1",
    "UPDATE position_season_totals SET lines = 0, pa = 0, fo = 0, oaa = 0, fld = 0 WHERE year = ?1",
    "INSERT INTO program_season_totals (year, program_id, games, pa, ab, r, h, doubles, triples, hr, bb, hbp, sf, "
    "sb, cs, po, a, e) SELECT ?1, b.program_id, COUNT(DISTINCT b.game_id), SUM(b.pa), SUM(b.ab), SUM(b.r), "
    "SUM(b.h), SUM(b.doubles), SUM(b.triples), SUM(b.hr), SUM(b.bb), SUM(b.hbp), SUM(b.sf), SUM(b.sb), SUM(b.cs), "
    "SUM(b.po), SUM(b.a), SUM(b.e) FROM batting_lines b JOIN games g ON g.id = b.game_id "
    "WHERE g.year = ?1 AND g.home_runs IS NOT NULL GROUP BY b.program_id "
    "ON CONFLICT (year, program_id) DO UPDATE SET games = excluded.games, pa = excluded.pa, ab = excluded.ab, "
    "r = excluded.r, h = excluded.h, doubles = excluded.doubles, triples = excluded.triples, hr = excluded.hr, "
    "bb = excluded.bb, hbp = excluded.hbp, sf = excluded.sf, sb = excluded.sb, cs = excluded.cs, po = excluded.po, "
    "a = excluded.a, e = excluded.e",
    "INSERT INTO program_season_totals (year, program_id, p_lines, p_starts, p_outs, p_h, p_r, p_er, p_bb, p_so, "
    "p_hr, p_hbp) SELECT ?1, l.program_id, COUNT(*), SUM(l.seq = 0), SUM(l.outs), SUM(l.h), SUM(l.r), SUM(l.er), "
    "SUM(l.bb), SUM(l.so), SUM(l.hr), SUM(l.hbp) FROM pitching_lines l JOIN games g ON g.id = l.game_id "
    "WHERE g.year = ?1 AND g.home_runs IS NOT NULL GROUP BY l.program_id "
    "ON CONFLICT (year, program_id) DO UPDATE SET p_lines = excluded.p_lines, p_starts = excluded.p_starts, "
    "p_outs = excluded.p_outs, p_h = excluded.p_h, p_r = excluded.p_r, p_er = excluded.p_er, p_bb = excluded.p_bb, "
    "p_so = excluded.p_so, p_hr = excluded.p_hr, p_hbp = excluded.p_hbp",
    "INSERT INTO position_season_totals (year, position, lines, pa, fo, oaa, fld) SELECT ?1, b.position, COUNT(*), "
    "SUM(b.pa), SUM(b.fo), SUM(b.oaa), SUM(b.fld) FROM batting_lines b JOIN games g ON g.id = b.game_id "
    "WHERE g.year = ?1 AND g.home_runs IS NOT NULL AND b.position <> '' GROUP BY b.position "
    "ON CONFLICT (year, position) DO UPDATE SET lines = excluded.lines, pa = excluded.pa, fo = excluded.fo, "
    "oaa = excluded.oaa, fld = excluded.fld",
    "DELETE FROM player_season_totals WHERE year = ?1",
    "DELETE FROM player_position_totals WHERE year = ?1",
    "INSERT INTO player_season_totals (year, program_id, player_id, g, pa, ab, r, h, doubles, triples, hr, rbi, bb, "
    "so, hbp, sb, cs, sf) SELECT ?1, b.program_id, b.player_id, COUNT(*), SUM(b.pa), SUM(b.ab), SUM(b.r), SUM(b.h), "
    "SUM(b.doubles), SUM(b.triples), SUM(b.hr), SUM(b.rbi), SUM(b.bb), SUM(b.so), SUM(b.hbp), SUM(b.sb), SUM(b.cs), "
    "SUM(b.sf) FROM batting_lines b JOIN games g ON g.id = b.game_id WHERE g.year = ?1 AND g.home_runs IS NOT NULL "
    "GROUP BY b.program_id, b.player_id",
    "INSERT INTO player_season_totals (year, program_id, player_id, p_g, p_gs, p_w, p_l, p_sv, p_outs, p_h, p_r, "
    "p_er, p_bb, p_so, p_hr, p_hbp) SELECT ?1, l.program_id, l.player_id, COUNT(*), SUM(l.seq = 0), "
    "SUM(l.decision IS 'W'), SUM(l.decision IS 'L'), SUM(l.decision IS 'S'), SUM(l.outs), SUM(l.h), SUM(l.r), "
    "SUM(l.er), SUM(l.bb), SUM(l.so), SUM(l.hr), SUM(l.hbp) FROM pitching_lines l JOIN games g ON g.id = l.game_id "
    "WHERE g.year = ?1 AND g.home_runs IS NOT NULL GROUP BY l.program_id, l.player_id "
    "ON CONFLICT (year, program_id, player_id) DO UPDATE SET p_g = excluded.p_g, p_gs = excluded.p_gs, "
    "p_w = excluded.p_w, p_l = excluded.p_l, p_sv = excluded.p_sv, p_outs = excluded.p_outs, p_h = excluded.p_h, "
    "p_r = excluded.p_r, p_er = excluded.p_er, p_bb = excluded.p_bb, p_so = excluded.p_so, p_hr = excluded.p_hr, "
    "p_hbp = excluded.p_hbp",
    "INSERT INTO player_position_totals (year, program_id, player_id, position, lines, pa, fo, po, a, e, oaa, fld) "
    "SELECT ?1, b.program_id, b.player_id, b.position, COUNT(*), SUM(b.pa), SUM(b.fo), SUM(b.po), SUM(b.a), "
    "SUM(b.e), SUM(b.oaa), SUM(b.fld) FROM batting_lines b JOIN games g ON g.id = b.game_id WHERE g.year = ?1 "
    "AND g.home_runs IS NOT NULL AND b.position <> '' GROUP BY b.program_id, b.player_id, b.position",
};

// The kept player seasons of a year (?2 not null: of one program).
constexpr std::string_view kPlayerTotals =
    "SELECT player_id, program_id, g, pa, ab, r, h, doubles, triples, hr, rbi, bb, so, hbp, sb, cs, sf, p_g, p_gs, "
    "p_w, p_l, p_sv, p_outs, p_h, p_r, p_er, p_bb, p_so, p_hr, p_hbp FROM player_season_totals WHERE year = ?1 AND "
    "(g > 0 OR p_g > 0)";
// The program test can simply be appended because the OR before it stands in brackets; without
// them the AND would bind to p_g > 0 alone and let batters of other programs through.
const std::string kPlayerTotalsOfProgram = std::string(kPlayerTotals) + " AND program_id = ?2";

// The column order is the one query_fielding_lines is handed for both variants, so it must change
// together with that reader. Rows without lines are left out.
constexpr std::string_view kPositionTotals =
    "SELECT position, player_id, year, program_id, lines, pa, fo, po, a, e, oaa, fld FROM player_position_totals "
    "WHERE year = ?1 AND lines > 0";
const std::string kPositionTotalsOfProgram = std::string(kPositionTotals) + " AND program_id = ?2";

// Returns pointers into the map, so that sorting moves pointers and not whole totals. They hold
// only while the entries stay in the map: the batch must not be cleared before the loops over them
// end.
template <typename Key, typename Value>
std::vector<const std::pair<const Key, Value>*> entries_of(const std::unordered_map<Key, Value, PlayerKeyHash>& sums) {
    std::vector<const std::pair<const Key, Value>*> entries;
    entries.reserve(sums.size());
    for (const auto& entry : sums) entries.push_back(&entry);
    return entries;
}

// The batch's players in the kept rows' key order, so that one write after another finds its row on
// the pages the last one read.
std::vector<const std::pair<const PlayerKey, PlayerSeasonTotals>*> players_in_order(const SeasonTotalsBatch& batch) {
    auto entries = entries_of(batch.players);
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) {
        return std::pair(a->first.program_id, a->first.player_id) < std::pair(b->first.program_id, b->first.player_id);
    });
    return entries;
}

// Orders by the position's text, not by its enum number, because text is what the table's key
// column holds; the enum's order could jump back and forth within a player's rows.
std::vector<const std::pair<const PlayerPositionKey, PlayerPositionTotals>*> positions_in_order(
    const SeasonTotalsBatch& batch) {
    auto entries = entries_of(batch.player_positions);
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) {
        return std::tuple(a->first.program_id, a->first.player_id, to_text(a->first.position)) <
               std::tuple(b->first.program_id, b->first.player_id, to_text(b->first.position));
    });
    return entries;
}

}  // namespace

// The factor makes the two ids count differently: where std::hash gives back the number itself,
// player 7 of program 2 hashes to 7 * 31 + 2 = 219, but player 2 of program 7 to 69. Collisions
// cost only time, since the map still compares whole keys.
std::size_t PlayerKeyHash::operator()(const PlayerKey& key) const {
    return std::hash<std::int64_t>{}(key.player_id) * 31 + std::hash<std::int64_t>{}(key.program_id);
}

// Builds on the player's hash, so one player's positions differ by their enum number: from 219,
// position number 3 gives 219 * 31 + 3 = 6792.
std::size_t PlayerKeyHash::operator()(const PlayerPositionKey& key) const {
    return (*this)(PlayerKey{key.program_id, key.player_id}) * 31 + static_cast<std::size_t>(key.position);
}

// Takes the lines of one program in one game, so call it once for each side of a game: each call
// with batting lines counts one game for the program. Nothing reaches the database until
// store_season_totals runs. The recount statements repeat these rules in SQL, and a change to one
// needs the same change in the other.
void add_side_to_totals(SeasonTotalsBatch& batch, std::int64_t program_id,
                        const std::vector<sim::GameBattingLine>& batting,
                        const std::vector<sim::PitchingResult>& pitching) {
    // Returns before operator[] below would create an all-zero entry for the program, which would
    // then be stored as a row.
    if (batting.empty() && pitching.empty()) return;
    ProgramSeasonTotals& t = batch.programs[program_id];
    // Games are counted from batting alone, as the recount counts distinct game ids in
    // batting_lines. A side with only pitching lines adds its pitching sums but no game.
    if (!batting.empty()) ++t.games;
    for (const sim::GameBattingLine& b : batting) {
        t.pa += b.pa;
        t.ab += b.ab;
        t.r += b.r;
        t.h += b.h;
        t.doubles += b.doubles;
        t.triples += b.triples;
        t.hr += b.hr;
        t.bb += b.bb;
        t.hbp += b.hbp;
        t.sf += b.sf;
        t.sb += b.sb;
        t.cs += b.cs;
        t.po += b.po;
        t.a += b.a;
        t.e += b.e;
        // The first line of a player creates his entry with zeros. The reference stays valid while
        // the other maps grow, and his pitching, if he has any, lands in the same entry further
        // down.
        BattingLine& player = batch.players[{program_id, b.player_id}].batting;
        ++player.g;
        player.pa += b.pa;
        player.ab += b.ab;
        player.r += b.r;
        player.h += b.h;
        player.doubles += b.doubles;
        player.triples += b.triples;
        player.hr += b.hr;
        // Runs batted in, and strikeouts below, are kept per player only; the program's table has
        // no column for them on the batting side.
        player.rbi += b.rbi;
        player.bb += b.bb;
        player.so += b.so;
        player.hbp += b.hbp;
        player.sb += b.sb;
        player.cs += b.cs;
        player.sf += b.sf;
        const std::string_view position = to_text(b.position);
        // A line without a position, such as one whose code is the empty text, has already counted
        // for batting, putouts, assists and errors of the program. It stops here, just as the
        // recount skips it for both position tables.
        if (position.empty()) continue;
        // Converted line by line before adding, so that the totals are sums of whole numbers and
        // do not depend on the order of the games. Converting a sum of doubles at the end could
        // round differently.
        const std::int64_t oaa = sim::thousandths(b.oaa);
        const std::int64_t fld = sim::thousandths(b.fld);
        // Looked up by the view first, so that a string is built only for a position the batch has
        // not met yet.
        auto found = batch.positions.find(position);
        if (found == batch.positions.end())
            found = batch.positions.emplace(std::string(position), PositionSeasonTotals{}).first;
        PositionSeasonTotals& p = found->second;
        ++p.lines;
        p.pa += b.pa;
        p.fo += b.fo;
        p.oaa += oaa;
        p.fld += fld;
        // The same line counts a second time under its player. This key holds the enum value,
        // which is turned into text only when the batch is stored.
        PlayerPositionTotals& f = batch.player_positions[{program_id, b.player_id, b.position}];
        ++f.lines;
        f.pa += b.pa;
        f.fo += b.fo;
        f.po += b.po;
        f.a += b.a;
        f.e += b.e;
        f.oaa += oaa;
        f.fld += fld;
    }
    for (std::size_t seq = 0; seq < pitching.size(); ++seq) {
        const sim::PitchingResult& l = pitching[seq];
        // The order of the vector matters: the first pitcher is the starter, as seq = 0 is in the
        // recount. A side that used three pitchers adds 3 to p_lines and 1 to p_starts.
        const std::int64_t start = seq == 0 ? 1 : 0;
        ++t.p_lines;
        t.p_starts += start;
        t.p_outs += l.outs;
        t.p_h += l.h;
        t.p_r += l.r;
        t.p_er += l.er;
        t.p_bb += l.bb;
        t.p_so += l.so;
        t.p_hr += l.hr;
        t.p_hbp += l.hbp;
        PitchingLine& player = batch.players[{program_id, l.player_id}].pitching;
        // A pitcher without a decision has an empty optional here, which equals none of the three
        // letters, so he adds 0 to wins, losses and saves alike.
        const std::optional<std::string_view> decision = sim::decision_letter(l.decision);
        ++player.g;
        player.gs += start;
        player.w += decision == "W" ? 1 : 0;
        player.l += decision == "L" ? 1 : 0;
        player.sv += decision == "S" ? 1 : 0;
        player.outs += l.outs;
        player.h += l.h;
        player.r += l.r;
        player.er += l.er;
        player.bb += l.bb;
        player.so += l.so;
        player.hr += l.hr;
        player.hbp += l.hbp;
    }
}

// Adds the batch to the kept rows of its year, so each game may pass through it only once. It
// begins no transaction itself: call it inside one, so that the four tables change together. The
// batch is emptied only after the last write.
void store_season_totals(db::Connection& connection, SeasonTotalsBatch& batch) {
    for (const auto& [program_id, t] : batch.programs) {
        connection.cached(kAddProgram)
            .bind(batch.year, program_id, t.games, t.pa, t.ab, t.r, t.h, t.doubles, t.triples, t.hr, t.bb, t.hbp, t.sf,
                  t.sb, t.cs, t.po, t.a, t.e, t.p_lines, t.p_starts, t.p_outs, t.p_h, t.p_r, t.p_er, t.p_bb, t.p_so,
                  t.p_hr, t.p_hbp)
            .run();
    }
    for (const auto& [position, p] : batch.positions) {
        connection.cached(kAddPosition).bind(batch.year, position, p.lines, p.pa, p.fo, p.oaa, p.fld).run();
    }
    // The first batch of a year finds no kept player rows to change: its players are written at once.
    const bool players_kept = connection.query_value<bool>(kYearHasPlayers, batch.year);
    // The three updates are prepared once, ahead of the loop, because the batch may hold hundreds
    // of players and each needs one of them.
    db::Statement change_player = connection.cached(kChangePlayer);
    db::Statement change_batting = connection.cached(kChangePlayerBatting);
    db::Statement change_pitching = connection.cached(kChangePlayerPitching);
    for (const auto* entry : players_in_order(batch)) {
        const PlayerKey& key = entry->first;
        const BattingLine& b = entry->second.batting;
        const PitchingLine& p = entry->second.pitching;
        // Binds the full list of 31 values, which fits both kChangePlayer and kAddPlayer.
        const auto bind = [&](db::Statement& statement) -> db::Statement& {
            return statement.bind(batch.year, key.program_id, key.player_id, b.g, b.pa, b.ab, b.r, b.h, b.doubles,
                                  b.triples, b.hr, b.rbi, b.bb, b.so, b.hbp, b.sb, b.cs, b.sf, p.g, p.gs, p.w, p.l,
                                  p.sv, p.outs, p.h, p.r, p.er, p.bb, p.so, p.hr, p.hbp);
        };
        // Gives the number of rows changed. The key names one row at most, so the result is 1 for
        // a player already kept and 0 for one who is not.
        const auto change = [&]() -> std::int64_t {
            // g counts the lines added in this batch, so 0 means he did not pitch in it. An entry
            // is created only together with a batting or pitching line, so the two g cannot both
            // be 0.
            if (p.g == 0) {
                return change_batting
                    .bind(batch.year, key.program_id, key.player_id, b.g, b.pa, b.ab, b.r, b.h, b.doubles, b.triples,
                          b.hr, b.rbi, b.bb, b.so, b.hbp, b.sb, b.cs, b.sf)
                    .run();
            }
            if (b.g == 0) {
                return change_pitching
                    .bind(batch.year, key.program_id, key.player_id, p.g, p.gs, p.w, p.l, p.sv, p.outs, p.h, p.r, p.er,
                          p.bb, p.so, p.hr, p.hbp)
                    .run();
            }
            return bind(change_player).run();
        };
        // In a year without kept players the update is not even tried. In a later batch, a
        // player's first appearance changes 0 rows and falls through to the insert, with zeros for
        // the side of the game he did not play.
        if (!players_kept || change() == 0) {
            db::Statement add = connection.cached(kAddPlayer);
            bind(add).run();
        }
    }
    // Asked separately from the player rows: a year may hold players but no position rows yet,
    // when no line so far named a position.
    const bool positions_kept = connection.query_value<bool>(kYearHasPlayerPositions, batch.year);
    db::Statement change_position = connection.cached(kChangePlayerPosition);
    for (const auto* entry : positions_in_order(batch)) {
        const PlayerPositionKey& key = entry->first;
        const PlayerPositionTotals& f = entry->second;
        const auto bind = [&](db::Statement& statement) -> db::Statement& {
            return statement.bind(batch.year, key.program_id, key.player_id, to_text(key.position), f.lines, f.pa, f.fo,
                                  f.po, f.a, f.e, f.oaa, f.fld);
        };
        // The same pattern as for players: change the row, and insert it when nothing was changed.
        // The batch's keys are unique, so an inserted row is not met again in this loop.
        if (!positions_kept || bind(change_position).run() == 0) {
            db::Statement add = connection.cached(kAddPlayerPosition);
            bind(add).run();
        }
    }
    // Emptied because the statements add: storing the same batch twice would turn a player's 4
    // hits into 8. The year stays set, so the batch can take further games of that season.
    batch.programs.clear();
    batch.positions.clear();
    batch.players.clear();
    batch.player_positions.clear();
}

// The steps must run in their listed order. Program and position rows are set to zero first, so
// those without a scored game stay at 0 and do not keep old sums. Player rows are deleted and
// written anew: batting first by plain insert, then pitching, whose conflict clause fills in the
// row of a player who did both. With those two swapped, the batting insert would meet existing
// rows and fail. Call it inside a transaction, since the tables are incomplete between steps.
void recount_season_totals(db::Connection& connection, std::int64_t year) {
    for (const std::string_view step : kRecountSteps) connection.execute(step, year);
}

// Returns one row per player and program, sorted by player id and then program id. A player who
// changed programs within the year therefore has neighbouring rows, which are not summed.
std::vector<SeasonStatRow> load_player_season_totals(db::Connection& connection, std::int64_t year,
                                                     std::optional<std::int64_t> program) {
    // Wrapping the string in a view gives both branches one type without a copy; the text outlives
    // the call because it is a constant of this file.
    db::Statement s = connection.cached(program ? std::string_view(kPlayerTotalsOfProgram) : kPlayerTotals);
    if (program) {
        s.bind(year, *program);
    } else {
        s.bind(year);
    }
    std::vector<SeasonStatRow> rows;
    // The whole league's rows are many: room is made for them first, so that the list is not copied as it
    // grows (a program's are few).
    if (!program) {
        // The count also includes rows the query's g and p_g test leaves out, so it may be too
        // high but not too low; it sets only the capacity.
        rows.reserve(
            connection.query_value<std::size_t>("SELECT COUNT(*) FROM player_season_totals WHERE year = ?1", year));
    }
    // Columns 0 and 1 are the ids and the fifteen batting counts fill 2 to 16, so pitching starts
    // at 17. Adding a batting column to the query moves that number.
    while (s.step()) {
        rows.push_back(
            {s.get<std::int64_t>(0), s.get<std::int64_t>(1), year, read_batting_line(s, 2), read_pitching_line(s, 17)});
    }
    // Sorted here because the query names no order. Player and program together are unique within
    // a year, so no two rows compare equal and the result is fixed.
    std::sort(rows.begin(), rows.end(), [](const SeasonStatRow& a, const SeasonStatRow& b) {
        return std::pair(a.player_id, a.program_id) < std::pair(b.player_id, b.program_id);
    });
    return rows;
}

// Reads one line per player, program and position, for the whole league or for one program. The
// year is bound as ?1 in both cases, and the program follows as ?2 only when given.
std::vector<FieldingLine> load_player_position_totals(db::Connection& connection, std::int64_t year,
                                                      std::optional<std::int64_t> program) {
    const db::Value year_value{year};
    std::vector<FieldingLine> lines =
        program ? query_fielding_lines(connection, kPositionTotalsOfProgram,
                                       std::vector<db::Value>{year_value, db::Value{*program}})
                : query_fielding_lines(connection, kPositionTotals, std::span<const db::Value>(&year_value, 1));
    // Most games first, then the position's text. The lines of different players are mixed in this
    // order, and full ties keep the order in which the query gave them, so a caller who needs them
    // by player must group them itself.
    std::stable_sort(lines.begin(), lines.end(), [](const FieldingLine& a, const FieldingLine& b) {
        if (a.g != b.g) return a.g > b.g;
        return to_text(a.position) < to_text(b.position);
    });
    return lines;
}

}  // namespace bt
