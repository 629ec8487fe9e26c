#include "app/season/record_game.hpp"

#include <algorithm>
#include <bit>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/db/row_values.hpp"
#include "app/error/error.hpp"
#include "app/stats/season_totals.hpp"
#include "engine/core/enums.hpp"
#include "engine/json/write.hpp"
#include "engine/sim/game/stored.hpp"

namespace bt {
namespace {

constexpr std::string_view kUpdateGame =
    "UPDATE games SET away_runs = ?2, home_runs = ?3, away_hits = ?4, home_hits = ?5, "
    "away_errors = ?6, home_errors = ?7, linescore = ?8, plays = ?9 WHERE id = ?1";

// A game's box lines are written a few statements at a time, each writing a power of two of lines up
// to kRowsPerStatement: one statement per line cost more in SQLite's per-statement work than in the
// lines themselves, and a few sizes of statement keep what a newly opened save prepares small.
constexpr std::size_t kRowsPerStatement = 16;

// A line that fails a check fails its statement without undoing the lines before it (OR FAIL), which
// spares SQLite a journal of every page the statement changes: the call that writes the lines rolls
// its whole transaction back on any error. The lines' game, player and program are checked at commit.
constexpr std::string_view kInsertBatting =
    "INSERT OR FAIL INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, "
    "triples, hr, rbi, bb, so, hbp, sb, cs, sf, entered, fo, po, a, e, oaa, fld) VALUES ";
constexpr std::size_t kBattingColumns = 26;

constexpr std::string_view kInsertPitching =
    "INSERT OR FAIL INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, "
    "hbp, hr, decision) VALUES ";
constexpr std::size_t kPitchingColumns = 15;

// The insert's text for each number of rows, 1 to kRowsPerStatement (at index rows - 1); the writer
// uses those of powers of two.
std::vector<std::string> insert_texts(std::string_view insert, std::size_t columns) {
    std::vector<std::string> texts;
    for (std::size_t rows = 1; rows <= kRowsPerStatement; ++rows) {
        texts.push_back(std::string(insert) + db::numbered_rows(columns, rows));
    }
    return texts;
}

// Writes `total` rows through statements of the largest size that fits those left: each row is bound to the
// statement next_row answers, and finish runs the last one.
class RowWriter {
public:
    RowWriter(BoxLineStatements& statements, const std::vector<std::string>& texts, std::size_t columns,
              std::size_t total)
        : statements_(statements), texts_(texts), columns_(columns), left_(total) {}

    db::Statement& next_row() {
        if (in_statement_ == statement_rows_) {
            finish();
            statement_rows_ = std::bit_floor(std::min(left_, kRowsPerStatement));
            statement_ = &statements_.statement(texts_[statement_rows_ - 1]);
            statement_->start_rows(statement_rows_ * columns_);
            in_statement_ = 0;
            left_ -= statement_rows_;
        }
        ++in_statement_;
        return *statement_;
    }

    void finish() {
        if (statement_ != nullptr) statement_->run();
        statement_ = nullptr;
    }

private:
    BoxLineStatements& statements_;
    const std::vector<std::string>& texts_;
    std::size_t columns_;
    std::size_t left_;
    db::Statement* statement_ = nullptr;
    std::size_t statement_rows_ = 0;
    std::size_t in_statement_ = 0;
};

// The texts of a line's enumerations are constants, bound where they are.
db::StaticText static_text(std::string_view text) { return db::StaticText{text}; }
std::optional<db::StaticText> static_text(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    return db::StaticText{*text};
}

struct Side {
    std::int64_t program_id;
    const std::vector<sim::GameBattingLine>& batting;
    const std::vector<sim::PitchingResult>& pitching;
};

// The away side's lines, then the home side's.
void insert_lines(BoxLineStatements& statements, std::int64_t game_id, const Side& away, const Side& home) {
    static const std::vector<std::string> batting_texts = insert_texts(kInsertBatting, kBattingColumns);
    static const std::vector<std::string> pitching_texts = insert_texts(kInsertPitching, kPitchingColumns);
    RowWriter batting(statements, batting_texts, kBattingColumns, away.batting.size() + home.batting.size());
    RowWriter pitching(statements, pitching_texts, kPitchingColumns, away.pitching.size() + home.pitching.size());
    for (const Side* side : {&away, &home}) {
        for (std::size_t slot = 0; slot < side->batting.size(); ++slot) {
            const sim::GameBattingLine& b = side->batting[slot];
            batting.next_row().bind_row(game_id, b.player_id, side->program_id, static_cast<std::int64_t>(slot),
                                        static_text(to_text(b.position)), b.pa, b.ab, b.r, b.h, b.doubles, b.triples,
                                        b.hr, b.rbi, b.bb, b.so, b.hbp, b.sb, b.cs, b.sf,
                                        static_text(sim::entered_text(b.entered)), b.fo, b.po, b.a, b.e,
                                        sim::thousandths(b.oaa), sim::thousandths(b.fld));
        }
        for (std::size_t seq = 0; seq < side->pitching.size(); ++seq) {
            const sim::PitchingResult& p = side->pitching[seq];
            pitching.next_row().bind_row(game_id, p.player_id, side->program_id, static_cast<std::int64_t>(seq), p.outs,
                                         p.bf, p.pitches, p.h, p.r, p.er, p.bb, p.so, p.hbp, p.hr,
                                         static_text(sim::decision_letter(p.decision)));
        }
    }
    batting.finish();
    pitching.finish();
}

// The play-by-play text; a failure of the JSON writer reads as a damaged save.
std::string plays_text(const std::vector<sim::Play>& plays) {
    try {
        return json::write_text(sim::write_plays(plays));
    } catch (const std::exception& e) {
        raise(AppError::damaged(e.what()));
    }
}

}  // namespace

db::Statement& BoxLineStatements::statement(const std::string& text) {
    const auto held = held_.find(&text);
    if (held != held_.end()) return held->second;
    return held_.emplace(&text, connection_.cached(text)).first->second;
}

void record_game_result(db::Connection& connection, BoxLineStatements& lines, const DayGame& game,
                        const sim::GameResult& result, bool user_game, SeasonTotalsBatch& totals) {
    const std::string linescore = sim::linescore_text(result.away_innings, result.home_innings);
    const std::optional<std::string> plays =
        user_game ? std::optional<std::string>(plays_text(result.plays)) : std::nullopt;
    insert_lines(lines, game.id, Side{game.away_id, result.away_batting, result.away_pitching},
                 Side{game.home_id, result.home_batting, result.home_pitching});
    add_side_to_totals(totals, game.away_id, result.away_batting, result.away_pitching);
    add_side_to_totals(totals, game.home_id, result.home_batting, result.home_pitching);
    connection.cached(kUpdateGame)
        .bind(game.id, result.away_runs, result.home_runs, result.away_hits, result.home_hits, result.away_errors,
              result.home_errors, linescore, plays)
        .run();
}

std::int64_t execute_with_id(db::Connection& connection, std::string_view sql, std::int64_t id) {
    return connection.prepare(sql).bind(id).run();
}

}  // namespace bt
