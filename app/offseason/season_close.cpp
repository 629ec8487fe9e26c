/*
 * Turns a played year into one stored row per program and a new prestige for each. The lookups
 * come first: records and RPI from the year's results, then league places, conference places and
 * deepest brackets, each a map keyed by program id. A single loop over the programs table then
 * joins them, so a program missing from a map gets a fallback value and still receives its row.
 * The season's score, built from finish and RPI place, pulls the prestige toward itself.
 */
#include "app/offseason/season_close.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "app/game/save_readers.hpp"
#include "app/season/postseason_field.hpp"
#include "app/season/season_records.hpp"
#include "engine/career/season_score.hpp"
#include "engine/core/rounding.hpp"
#include "engine/postseason/seeding.hpp"

namespace bt {
namespace {

// How far a prestige moves toward its season's score in one year.
constexpr double kPrestigeStep = 0.15;
constexpr std::int64_t kMaxPrestige = 99;

struct ProgramRow {
    std::int64_t id = 0;
    std::int64_t prestige = 0;
    std::int64_t conference_id = 0;
};

// 1-based places of the programs with an RPI, best first (equal values by lower id).
std::map<std::int64_t, std::int64_t> rank_by_rpi(const RpiMap& rpi) {
    // Places come from the position in the sorted list, so two programs with equal RPI still get
    // different places, such as 4 and 5, never a shared one.
    std::vector<std::int64_t> ids = collect_record_program_ids(rpi);
    std::sort(ids.begin(), ids.end(), [&](std::int64_t a, std::int64_t b) { return compare_by_rpi(rpi, a, b); });
    std::map<std::int64_t, std::int64_t> ranks;
    for (std::size_t i = 0; i < ids.size(); ++i) ranks[ids[i]] = static_cast<std::int64_t>(i) + 1;
    return ranks;
}

// 1-based places within each program's own conference.
std::map<std::int64_t, std::int64_t> rank_in_conference(db::Connection& connection, const SeasonRecords& records,
                                                        const RpiMap& rpi) {
    // Nothing is sorted here: a place is the member's position in the list as
    // load_conference_members returns it, and numbering starts again at 1 for each conference.
    std::map<std::int64_t, std::int64_t> ranks;
    for (const ConferenceMembers& conference : load_conference_members(connection, records, rpi)) {
        for (std::size_t i = 0; i < conference.program_ids.size(); ++i) {
            ranks[conference.program_ids[i]] = static_cast<std::int64_t>(i) + 1;
        }
    }
    return ranks;
}

// A stage outside these five gives None, so a bracket of another kind leaves no finish of its own
// instead of raising an error.
Finish finish_of_stage(std::string_view stage) {
    if (stage == "conference") return Finish::Conference;
    if (stage == "regional") return Finish::Regional;
    if (stage == "super") return Finish::Super;
    if (stage == "cws") return Finish::Cws;
    if (stage == "final") return Finish::Finals;
    return Finish::None;
}

// Each program's deepest bracket of the year; the champion of the final above them all.
std::map<std::int64_t, Finish> load_finishes(db::Connection& connection, std::int64_t year) {
    std::map<std::int64_t, Finish> finishes;
    for (const auto& row : connection.query("SELECT t.program_id, b.stage FROM bracket_teams t "
                                            "JOIN brackets b ON b.id = t.bracket_id WHERE b.year = ?1",
                                            year)) {
        const auto [program_id, stage] = row.as<std::int64_t, std::string>();
        // The first visit inserts the enumerator with value zero, and std::max compares
        // enumerators by value. The declared order of Finish thus decides which bracket is deeper,
        // and the rows may arrive in any order.
        Finish& finish = finishes[program_id];
        finish = std::max(finish, finish_of_stage(stage));
    }
    // Set after the loop so that it replaces the finish the champion got from its brackets.
    // Without a champion the bracket finishes stand as they are.
    if (const auto champion = load_champion_id(connection, year)) finishes[*champion] = Finish::Champion;
    return finishes;
}

std::vector<ProgramRow> load_program_rows(db::Connection& connection) {
    std::vector<ProgramRow> programs;
    for (const auto& row : connection.query("SELECT id, prestige, conference_id FROM programs")) {
        const auto [id, prestige, conference_id] = row.as<std::int64_t, std::int64_t, std::int64_t>();
        programs.push_back({id, prestige, conference_id});
    }
    return programs;
}

// The fallback takes the map's value type, so a plain 0 converts to it. Using find keeps the
// lookup from inserting a key, which operator[] would do.
template <typename Map>
auto find_or(const Map& map, std::int64_t key, typename Map::mapped_type fallback) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

void close_season_records(db::Connection& connection, std::int64_t year) {
    const SeasonResults season = load_season_records(connection, year);
    const RpiMap rpi = compute_rpi(season.results);
    const auto rpi_ranks = rank_by_rpi(rpi);
    const auto conf_ranks = rank_in_conference(connection, season.records, rpi);
    const auto finishes = load_finishes(connection, year);
    // Read in full before the loop updates any program, so `program.prestige` is the value from
    // before the close and is what prestige_before receives.
    const std::vector<ProgramRow> programs = load_program_rows(connection);
    // Counts every program, including those without an RPI, so a place is measured against the
    // whole league.
    const auto count = static_cast<std::uint64_t>(programs.size());

    db::Statement insert = connection.cached(
        "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, prestige_before, "
        "prestige_after, conference_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    db::Statement update = connection.cached("UPDATE programs SET prestige = ?1 WHERE id = ?2");
    for (const ProgramRow& program : programs) {
        const SeasonRecord record = find_season_record(season.records, program.id).value_or(SeasonRecord{});
        const std::int64_t rpi_rank = find_or(rpi_ranks, program.id, 0);  // 0: no finished game
        // Place 0 stands for no RPI and must not reach rank_fraction, whose places start at 1;
        // such a program gets the base 0.
        const double base = rpi_rank > 0 ? rank_fraction(static_cast<std::uint64_t>(rpi_rank), count) : 0.0;
        const Finish finish = find_or(finishes, program.id, Finish::None);
        const double score = season_score(finish, base);
        const auto before = static_cast<double>(program.prestige);
        // Moves 15 percent of the gap and then rounds: prestige 50 with score 90 gives 50 + 0.15 *
        // 40 = 56, and with score 30 it gives 47. The clamp comes last, so the stored value stays
        // within 0 to 99.
        const std::int64_t after =
            std::clamp<std::int64_t>(round_saturating(before + kPrestigeStep * (score - before)), 0, kMaxPrestige);

        // A missing RPI place is stored as null, while a missing conference place is stored as 0.
        // The conference is stored with the row because the poll of that year later reads it from
        // here, even if the program has moved since.
        insert
            .bind(program.id, year, record.w, record.l, record.conf_w, record.conf_l,
                  find_or(conf_ranks, program.id, 0), rpi_rank > 0 ? db::Value(rpi_rank) : db::Value(db::null),
                  to_text(finish), program.prestige, after, program.conference_id)
            .run();
        update.bind(after, program.id).run();
    }
}

}  // namespace bt
