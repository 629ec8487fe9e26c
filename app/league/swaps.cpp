/*
 * Groups the user's scheduled games into slots, works out which programs could take an opponent's
 * place, and rewrites the games rows when one does. Loading the choices and making the swap both
 * begin with the game row and load_swap_slot, so the same refusals guard both, and both judge a
 * weekend with series_opponent. A swap changes only home_id and away_id: days and game ids stay
 * put while two programs trade places. The slate is then built again from the database, so the
 * answer shows the stored rows.
 */
#include "app/league/swaps.hpp"

#include <algorithm>
#include <compare>

#include <fmt/format.h>

#include "app/db/transaction.hpp"
#include "app/season/program_schedule.hpp"
#include "engine/json/write.hpp"
#include "engine/schedule/calendar.hpp"
#include "engine/world/hometown.hpp"

namespace bt {
namespace {

// The map is filled through an inner join to conferences, so a program without a matching
// conference is absent and ends here as a database error. The reference points into the map, which
// must outlive it.
const SwapCandidate& candidate(const SwapCandidates& candidates, std::int64_t program_id) {
    const auto it = candidates.find(program_id);
    if (it == candidates.end()) raise(AppError::database(fmt::format("program {} has no conference", program_id)));
    return it->second;
}

// A midweek day stands alone; any other day widens to every weekend day of its week, so whichever
// game of a series was picked leads to the same slot.
std::vector<std::int32_t> slot_days(std::int32_t day) {
    if (weekday_of(day) == kMidweekWeekday) return {day};
    // week_number counts from 1 and weekend_day takes a week counted from 0: week 3 is passed on
    // as 2.
    const std::int32_t week = week_number(day) - 1;
    std::vector<std::int32_t> days;
    for (std::int32_t game = 0; game < kWeekendGames; ++game) days.push_back(weekend_day(week, game));
    return days;
}

// An unranked program keeps its rank and power keys, with null as the value, so the object has the
// same shape for every program.
json::OrderedJson write_candidate(const SwapCandidate& c) {
    return {{"program_id", c.program_id},       {"school", c.school},
            {"conference", c.conference},       {"rank", json::nullable(c.rank)},
            {"power", json::nullable(c.power)}, {"miles", c.miles}};
}

}  // namespace

SwapCandidates load_swap_candidates(db::Connection& connection, std::int64_t year, std::int64_t user_program) {
    const auto [user_lat, user_lon] =
        connection.query_one("SELECT lat, lon FROM programs WHERE id = ?1", user_program).as<double, double>();
    // The left join keeps programs that have no ranking for the year, with rank and power null;
    // the inner join drops those without a conference.
    db::Statement stmt = connection.cached(
        "SELECT p.id, p.school, f.abbrev, r.rank, r.power, p.lat, p.lon "
        "FROM programs p JOIN conferences f ON f.id = p.conference_id "
        "LEFT JOIN preseason_rankings r ON r.year = ?1 AND r.program_id = p.id");
    stmt.bind(year);
    SwapCandidates candidates;
    while (stmt.step()) {
        SwapCandidate c;
        std::optional<std::int64_t> power;
        double lat = 0.0;
        double lon = 0.0;
        std::tie(c.program_id, c.school, c.conference, c.rank, power, lat, lon) =
            stmt.as<std::int64_t, std::string, std::string, std::optional<std::int64_t>, std::optional<std::int64_t>,
                    double, double>();
        // Power is stored as a whole number of tenths: 873 becomes 87.3.
        if (power) c.power = static_cast<double>(*power) / 10.0;
        c.miles = c.program_id == user_program ? 0.0 : distance_miles(user_lat, user_lon, lat, lon);
        candidates.emplace(c.program_id, std::move(c));
    }
    return candidates;
}

// Walks the schedule once and folds each further weekend game into the entry before it, which
// relies on the games of a series standing next to each other. Three weekend games against program
// 12 in week 4 become one entry with games = 3 and the first game's id.
std::vector<SlateEntry> build_swap_slate(db::Connection& connection, const GameRow& game) {
    const std::int64_t user = require_user_program(game);
    const SwapCandidates candidates = load_swap_candidates(connection, game.year, user);
    std::vector<SlateEntry> slate;
    for (const ScheduleGame& row : load_program_schedule(connection, user, game.year)) {
        if (row.stage != "regular") continue;
        const bool midweek = weekday_of(row.day) == kMidweekWeekday;
        const std::int32_t week = week_number(row.day);
        // Both sides must be weekend games: a midweek game and a weekend series against the same
        // opponent in the same week stay two entries, as they are two slots to swap.
        if (!slate.empty() && !midweek && !slate.back().midweek && slate.back().week == week &&
            slate.back().opponent.program_id == row.opponent_id) {
            ++slate.back().games;
            continue;
        }
        // The first game's home and conference values stand for the whole series; later games only
        // raise the count, which starts at 1.
        slate.push_back(
            SlateEntry{row.id, week, midweek, row.home, row.conference, 1, candidate(candidates, row.opponent_id)});
    }
    return slate;
}

SwapSlot load_swap_slot(db::Connection& connection, const GameRow& game, std::int64_t game_id) {
    if (game.phase != Phase::Preseason) raise(AppError::fixed("the schedule is set once the season starts"));
    const std::int64_t user = require_user_program(game);
    // A game of another year, another stage or other programs, or one already played, finds no row
    // and gets the same refusal. The conference flag is read instead of filtered on, so that a
    // conference game can have a refusal of its own.
    const auto row = connection.query_optional(
        "SELECT day, conference, home_id, away_id FROM games "
        "WHERE id = ?1 AND year = ?2 AND stage = 'regular' AND home_runs IS NULL AND (home_id = ?3 OR away_id = ?3)",
        game_id, game.year, user);
    if (!row) raise(AppError::fixed("that isn't one of your games"));
    const auto [day, conference, home_id, away_id] = row->as<std::int32_t, bool, std::int64_t, std::int64_t>();
    if (conference) raise(AppError::fixed("conference series can't be swapped"));
    return SwapSlot{user, slot_days(day), home_id == user ? away_id : home_id, home_id == user};
}

// Keeps the opponent of the first day and requires it on each later one. Over three days,
// opponents 12, 12, 12 give 12, while 12, 12, 30 give none; so does a day without a game, or with
// a conference or finished one. An empty list of days also gives none.
std::optional<std::int64_t> series_opponent(db::Connection& connection, std::int64_t year,
                                            const std::vector<std::int32_t>& days, std::int64_t program) {
    db::Statement stmt = connection.cached(
        "SELECT conference, home_runs IS NULL, CASE WHEN home_id = ?3 THEN away_id ELSE home_id END FROM games "
        "WHERE year = ?1 AND day = ?2 AND stage = 'regular' AND (home_id = ?3 OR away_id = ?3) ORDER BY id");
    std::optional<std::int64_t> opponent;
    for (const std::int32_t day : days) {
        const auto row = stmt.bind(year, day, program).first();
        if (!row) return std::nullopt;
        const auto [conference, open, other] = row->as<bool, bool, std::int64_t>();
        // On the first day there is no opponent to compare with yet, so only the conference and
        // open tests apply.
        if (conference || !open || (opponent && other != *opponent)) return std::nullopt;
        opponent = other;
    }
    return opponent;
}

SwapChoices load_swap_choices(db::Connection& connection, std::int64_t game_id) {
    const GameRow game = load_game_row(connection);
    const SwapSlot slot = load_swap_slot(connection, game, game_id);
    const std::int32_t first_day = slot.days.front();
    const SwapCandidates candidates = load_swap_candidates(connection, game.year, slot.program);
    // slot_days gives a single day only for a midweek game, so the number of days tells the two
    // kinds apart.
    const bool midweek = slot.days.size() == 1;

    std::vector<SwapOption> options;
    // The pairing found on the first day must hold on every day of a weekend. A program whose
    // series breaks off gives none, which equals no id, so it is dropped. A midweek slot needs no
    // further look, since the query below has already tested its one day.
    const auto offer = [&](std::int64_t program, std::int64_t opponent) {
        if (!midweek && series_opponent(connection, game.year, slot.days, program) != opponent) return;
        options.push_back(SwapOption{candidate(candidates, program), opponent, candidate(candidates, opponent).school});
    };
    // Scanning the first day is enough: a program with no open non-conference game on it can't
    // fill the slot.
    for (const db::Row& row : connection.query(
             "SELECT home_id, away_id FROM games "
             "WHERE year = ?1 AND day = ?2 AND stage = 'regular' AND conference = 0 AND home_runs IS NULL ORDER BY id",
             game.year, first_day)) {
        const auto [home, away] = row.as<std::int64_t, std::int64_t>();
        // Leaves out the user's own game, and with it both the user and the current opponent.
        if (home == slot.program || away == slot.program) continue;
        // Either side of a game could move: 7 at home to 9 yields the option 7, now playing 9, and
        // the option 9, now playing 7.
        offer(home, away);
        offer(away, home);
    }
    std::stable_sort(options.begin(), options.end(), [](const SwapOption& a, const SwapOption& b) {
        // strong_order puts all doubles in one total order, as the sort needs, and the program id
        // settles equal distances, so the list comes out the same each time.
        const auto by_miles = std::strong_order(a.program.miles, b.program.miles);
        return by_miles != 0 ? by_miles < 0 : a.program.program_id < b.program.program_id;
    });
    return SwapChoices{week_number(first_day), midweek, slot.home, candidate(candidates, slot.opponent),
                       std::move(options)};
}

// Checks everything again from the database, so it doesn't depend on the choices having been
// loaded first or on their still being current.
std::vector<SlateEntry> swap_opponent(db::Connection& connection, std::int64_t game_id, std::int64_t program_id) {
    const GameRow game = load_game_row(connection);
    const SwapSlot slot = load_swap_slot(connection, game, game_id);
    if (program_id == slot.program || program_id == slot.opponent) raise(AppError::fixed("you already play them"));
    // load_swap_slot looked at one game only; this makes sure the user meets the same opponent in
    // an open non-conference game on every day of the slot.
    if (series_opponent(connection, game.year, slot.days, slot.program) != slot.opponent) {
        raise(AppError::fixed("that series can't be swapped"));
    }
    // Only whether the program has one opponent throughout matters here, not which: that opponent
    // gets the user's old one in exchange.
    if (!series_opponent(connection, game.year, slot.days, program_id)) {
        raise(AppError::fixed("they don't have a non-conference game that week"));
    }
    // The commit comes after the last day, so a series is never left with some days swapped and
    // others not.
    db::Transaction tx(connection);
    for (const std::int32_t day : slot.days) {
        // SQL works out both CASE expressions from the row as it was before the update, so the two
        // ids can trade places without a temporary value. With 5 against 12 and 30 against 41,
        // swapping 12 and 30 gives 5 against 30 and 12 against 41; the ELSE branches keep 5 and
        // 41, and each newcomer takes over the home or away side it finds.
        connection.execute(
            "UPDATE games SET "
            "home_id = CASE home_id WHEN ?3 THEN ?4 WHEN ?4 THEN ?3 ELSE home_id END, "
            "away_id = CASE away_id WHEN ?3 THEN ?4 WHEN ?4 THEN ?3 ELSE away_id END "
            "WHERE year = ?1 AND day = ?2 AND stage = 'regular' "
            "AND (home_id = ?3 OR away_id = ?3 OR home_id = ?4 OR away_id = ?4)",
            game.year, day, slot.opponent, program_id);
    }
    tx.commit();
    return build_swap_slate(connection, game);
}

json::OrderedJson write_swap_slate(const std::vector<SlateEntry>& slate) {
    // Made an array from the start, so an empty slate is written as [] and not as null.
    json::OrderedJson out = json::OrderedJson::array();
    for (const SlateEntry& e : slate) {
        out.push_back({{"game_id", e.game_id},
                       {"week", e.week},
                       {"midweek", e.midweek},
                       {"home", e.home},
                       {"conference", e.conference},
                       {"games", e.games},
                       {"opponent", write_candidate(e.opponent)}});
    }
    return out;
}

json::OrderedJson write_swap_choices(const SwapChoices& choices) {
    json::OrderedJson options = json::OrderedJson::array();
    for (const SwapOption& o : choices.options) {
        // The program's own fields come first and the two about its present opponent are added to
        // the same object, in that order.
        json::OrderedJson option = write_candidate(o.program);
        option["opponent_id"] = o.opponent_id;
        option["opponent"] = o.opponent;
        options.push_back(std::move(option));
    }
    return {{"week", choices.week},
            {"midweek", choices.midweek},
            {"home", choices.home},
            {"current", write_candidate(choices.current)},
            {"options", std::move(options)}};
}

}  // namespace bt
