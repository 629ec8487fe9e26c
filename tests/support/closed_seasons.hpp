#pragma once
// Closed seasons written straight into a save, for the tests and benchmarks that need a long history
// without playing it: copies of one closed year filed under the years before it, as the season close
// and the offseason would have left them. Each copy has its own players, so careers run over the copied
// years: a player of the closed year who was in his d-th college season is, in the copy k years back,
// the d-th season of a player of the class k years older, and the same player runs on through the
// copies at his program, position and place in his class. Nothing of the save's own years changes.
//
// Per copied year: its games (every stage, with their brackets), the box lines of the games of the
// program the user coached, the kept season totals recounted from them, the players' season and
// fielding totals, the program seasons, awards and finalists, the preseason poll, the coaches'
// evaluations and awards, the job offers, the books, the facility projects, the departed boosters, the
// retired coaches, the recruiting class (commitments, pitches, scouting, unsigned recruits), the
// training picks and the development rows. Then the mountains are carved again: every
// `carve_every`-th copied year, the last one and the closed year itself.

#include <cstdint>

#include "app/db/connection.hpp"

namespace bt::test {

struct ClosedSeasons {
    std::int64_t source_year = 0;  // a closed year of the save: archived, with its program seasons
    int count = 0;                 // the copies, filed under source_year - count ... source_year - 1
    int carve_every = 1;
};

// Writes the copies in one transaction. The save's players of the source year's classes (those whose
// high-school class is within four years of it) are the copies' models.
void write_closed_seasons(db::Connection& connection, const ClosedSeasons& seasons);

// A closed year made from the open one's first weeks, for a test that needs one fast: the games of `year`
// played so far filed `filings` times (two weeks apart) as the year before, and closed as the season
// close closes a year: its program seasons, archive and awards, an evaluation of every head coach and
// the preseason poll, and its box lines pruned to those of `user_program`'s games.
void close_played_weeks_as_year_before(db::Connection& connection, std::int64_t year, int filings,
                                       std::int64_t user_program);

}  // namespace bt::test
