/*
 * Builds the report on the signing waves run after a given wave. The signings come from the stored
 * commitments, while the user's moves on suitor lists come from replaying the commitment board
 * twice, once through the earlier waves and once through all of them. That replay also tells which
 * lost recruits the user's program had led and passed, so board_moves fills in part of the lost
 * list and has to run before it is written. The rest of the code turns the entries into JSON.
 */
#include "app/recruiting/signing_report.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/game/game_row.hpp"
#include "app/game/save_readers.hpp"
#include "app/recruiting/board_place_writer.hpp"
#include "app/recruiting/class_standing.hpp"
#include "app/recruiting/commitment_board.hpp"
#include "app/recruiting/recruiting_calendar.hpp"
#include "app/recruiting/world_loader.hpp"
#include "engine/core/enum_json.hpp"
#include "engine/recruiting/commitment/place_entry.hpp"

namespace bt {
namespace {

// Limits only the list of national signings; the report's national_count covers all commitments of
// the same waves.
constexpr std::int64_t kNationalShown = 8;

// One commitment of the report's waves.
struct SigningEntry {
    std::int64_t recruit_id = 0;
    std::string name;
    Position position = Position::DH;
    std::uint8_t stars = 0;
    // Empty when no rank is stored, and then written as null.
    std::optional<std::int64_t> national_rank;
    std::string school;
    Colors colors;
    std::int64_t wave = 0;
    bool passed = false;  // only in `lost`: the user's program led him and let him go
};

// A recruit on whose suitor list the user's program moved up.
struct BoardMove {
    std::int64_t recruit_id = 0;
    std::string name;
    Position position = Position::DH;
    std::uint8_t stars = 0;
    recruiting::PlaceEntry before;
    recruiting::PlaceEntry after;
};

// The shared part of three queries. It fixes ?1 as the year and ?2 as the last wave already
// reported, and the ending appended to it adds its own conditions and order and may use ?3. The
// space at the end keeps the ending apart from ?2.
constexpr const char* kSigningQuery =
    "SELECT p.id, p.first_name || ' ' || p.last_name, p.position, p.stars, p.national_rank, g.school,\n"
    "g.primary_color, g.secondary_color, c.wave\n"
    "FROM commitments c JOIN players p ON p.id = c.recruit_id JOIN programs g ON g.id = c.program_id\n"
    " WHERE c.year = ?1 AND c.wave > ?2 ";

// Reads columns by their position in kSigningQuery, so a change to its select list has to be made
// here too.
SigningEntry read_signing_entry(const db::Row& row) {
    SigningEntry entry;
    entry.recruit_id = row.get<std::int64_t>(0);
    entry.name = row.get<std::string>(1);
    // A position text that isn't recognized is read as DH instead of failing the report.
    entry.position = from_text<Position>(row.get<std::string>(2)).value_or(Position::DH);
    const auto stars = row.get<std::int64_t>(3);
    // Checked before narrowing, since the cast would quietly turn 256 into 0.
    if (stars < 0 || stars > 255) raise(AppError::database("stars out of range: " + std::to_string(stars)));
    entry.stars = static_cast<std::uint8_t>(stars);
    entry.national_rank = row.get<std::optional<std::int64_t>>(4);
    entry.school = row.get<std::string>(5);
    // The two colors take columns 6 and 7, which is why the wave is read from column 8.
    std::tie(entry.colors.primary, entry.colors.secondary) = read_colors(row, 6);
    entry.wave = row.get<std::int64_t>(8);
    return entry;
}

// `third` is bound to ?3, whose meaning the ending decides: the user's program for the signed and
// lost lists, the row limit for the national one.
std::vector<SigningEntry> load_signings(db::Connection& connection, std::int64_t year, std::int64_t waves_before,
                                        const char* ending, std::optional<std::int64_t> third) {
    std::vector<SigningEntry> entries;
    for (const auto& row : connection.query(std::string(kSigningQuery) + ending, year, waves_before, third))
        entries.push_back(read_signing_entry(row));
    return entries;
}

json::OrderedJson write_signing_entry(const SigningEntry& entry) {
    json::OrderedJson out = json::OrderedJson::object();
    out["recruit_id"] = entry.recruit_id;
    out["name"] = entry.name;
    write_position_field(out, "position", entry.position);
    out["stars"] = entry.stars;
    if (entry.national_rank) {
        out["national_rank"] = *entry.national_rank;
    } else {
        out["national_rank"] = nullptr;
    }
    out["school"] = entry.school;
    write_colors_field(out, entry.colors);
    out["wave"] = entry.wave;
    out["passed"] = entry.passed;
    return out;
}

// An empty list is written as an empty array, so the key is there even when nothing happened.
void write_signing_entries(json::OrderedJson& object, const char* key, const std::vector<SigningEntry>& entries) {
    json::OrderedJson list = json::OrderedJson::array();
    for (const SigningEntry& entry : entries) list.push_back(write_signing_entry(entry));
    object[key] = std::move(list);
}

json::OrderedJson write_board_move(const BoardMove& move) {
    json::OrderedJson out = json::OrderedJson::object();
    out["recruit_id"] = move.recruit_id;
    out["name"] = move.name;
    write_position_field(out, "position", move.position);
    out["stars"] = move.stars;
    out["before"] = write_board_place(move.before);
    out["after"] = write_board_place(move.after);
    return out;
}

// Stars descending, then the place after ascending; stable, so equal keys keep ascending recruit id.
void sort_board_moves(std::vector<BoardMove>& moves) {
    // A five-star recruit now in place 4 comes before a four-star in place 1; of two four-stars,
    // place 1 comes before place 3. Stability matters because the moves arrive in the world's
    // recruit order, which ties keep.
    std::stable_sort(moves.begin(), moves.end(), [](const BoardMove& a, const BoardMove& b) {
        if (a.stars != b.stars) return a.stars > b.stars;
        return a.after.place < b.after.place;
    });
}

// The recruits the user's program pitched this year whose open rivals ahead of it grew fewer between the
// board through the waves before and the board now. `lost` learns which of its recruits the program let go.
std::vector<BoardMove> board_moves(db::Connection& connection, std::int64_t program_id, std::int64_t waves_before,
                                   std::vector<SigningEntry>& lost) {
    const recruiting::RecruitingWorld world = load_recruiting_world(connection);
    // This replay names the program and sets no wave limit, so it runs to the present and collects
    // the recruits the program passed. The earlier replay below needs only the board, so it names
    // no program and stops at the given wave.
    const ReplayedBoard now = build_commitment_board(world, connection, BoardReplay{program_id, std::nullopt});
    for (SigningEntry& entry : lost) entry.passed = now.passed_by.contains(entry.recruit_id);
    // Held at 0 before the conversion, since a negative wave would become a huge unsigned limit.
    const auto limit = static_cast<std::uint32_t>(std::max<std::int64_t>(waves_before, 0));
    const recruiting::CommitmentBoard earlier =
        build_commitment_board(world, connection, BoardReplay{std::nullopt, limit}).board;

    std::vector<BoardMove> moves;
    for (const recruiting::Recruit& recruit : world.recruits) {
        // Having a pitch gain for the pair is what marks the recruit as pitched by the program;
        // the others are skipped before the costlier place lookups.
        if (!world.pitch_gains.contains({recruit.id, program_id})) continue;
        const auto before = recruiting::board_place(earlier, recruit.id, program_id);
        const auto after = recruiting::board_place(now.board, recruit.id, program_id);
        // A move needs a place on both boards and fewer rivals ahead than before. Going from three
        // ahead to one counts, from two to two doesn't, and a program with nobody ahead at the
        // start had nothing to gain. A recruit without a place on the current board drops out
        // here.
        if (!before || !after || before->ahead.empty() || after->ahead.size() >= before->ahead.size()) continue;
        // Each place is described with the open slots of its own board, so the entry before shows
        // the rivals as they stood then, not as they stand now.
        moves.push_back({recruit.id, recruit.first_name + " " + recruit.last_name, recruit.position, recruit.stars,
                         recruiting::build_place_entry(world.programs, earlier.open_slots, *before),
                         recruiting::build_place_entry(world.programs, now.board.open_slots, *after)});
    }
    sort_board_moves(moves);
    return moves;
}

}  // namespace

// `waves_before` has to be read before the waves are run; everything stored under a higher wave of
// this year counts as new.
json::OrderedJson build_signing_report(db::Connection& connection, std::int64_t waves_before) {
    const GameRow game = load_game_row(connection);
    const std::int64_t waves_after = load_signing_wave(connection);
    const std::optional<std::int64_t> user = game.user_program_id;

    // Without a user's program ?3 is null, and a comparison with null matches no row, so the list
    // is empty.
    const std::vector<SigningEntry> signed_now = load_signings(
        connection, game.year, waves_before, "AND c.program_id = ?3 ORDER BY p.national_rank, p.id", user);
    // IS NOT also works with null, but the pitch lookup compares with = and then finds nothing, so
    // without a user's program this list is empty too. Otherwise it holds recruits the program
    // pitched this year who committed elsewhere.
    std::vector<SigningEntry> lost =
        load_signings(connection, game.year, waves_before,
                      "AND c.program_id IS NOT ?3 AND EXISTS (SELECT 1 FROM recruit_pitches rp\n"
                      "WHERE rp.recruit_id = c.recruit_id AND rp.program_id = ?3 AND rp.year = ?1)\n"
                      "ORDER BY p.national_rank, p.id",
                      user);
    const std::vector<SigningEntry> national =
        load_signings(connection, game.year, waves_before, "ORDER BY p.national_rank, p.id LIMIT ?3", kNationalShown);
    const auto national_count = connection.query_value<std::int64_t>(
        "SELECT COUNT(*) FROM commitments WHERE year = ?1 AND wave > ?2", game.year, waves_before);
    // Also sets `passed` in `lost`, so it must come before that list is written. Without a user's
    // program both replays are skipped.
    const std::vector<BoardMove> moves =
        user ? board_moves(connection, *user, waves_before, lost) : std::vector<BoardMove>{};

    json::OrderedJson report = json::OrderedJson::object();
    // With 2 waves before the run and 4 after it, the report covers waves 3 to 4. If no wave was
    // added, first_wave is one more than last_wave.
    report["first_wave"] = waves_before + 1;
    report["last_wave"] = waves_after;
    write_signing_entries(report, "signed", signed_now);
    write_signing_entries(report, "lost", lost);
    json::OrderedJson move_list = json::OrderedJson::array();
    for (const BoardMove& move : moves) move_list.push_back(write_board_move(move));
    report["moves"] = std::move(move_list);
    write_signing_entries(report, "national", national);
    report["national_count"] = national_count;
    write_class_standing_field(report, "class_before",
                               class_standing_moved_from(connection, game.year, user, waves_before));
    write_class_standing_field(report, "class_after",
                               rank_classes_through_wave(connection, game.year, user, waves_after));
    // Read from the calendar as it stands after the run, so it is true once recruiting has closed,
    // even if the last wave brought no signing.
    report["done"] = load_recruiting_week(connection) == kRecruitingClosed;
    return report;
}

}  // namespace bt
