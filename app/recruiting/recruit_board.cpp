/*
 * Builds the recruiting board in two stages. load_board_inputs reads once what the rows share,
 * then board_row works out one recruit's row from the world and those inputs, without touching the
 * database. Several vectors in BoardInputs line up with world.recruits by index, so inputs may
 * only be used with the very world they were loaded for. The write functions turn finished rows
 * into JSON and move the texts out of them. set_favorite_recruit is the one function here that
 * changes stored data; the next board shows its effect because the favorites are read anew each
 * time.
 */
#include "app/recruiting/recruit_board.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/db/id_set.hpp"
#include "app/game/save_readers.hpp"
#include "app/recruiting/board_place_writer.hpp"
#include "app/recruiting/commitment_board.hpp"
#include "app/recruiting/recruiting_calendar.hpp"
#include "app/recruiting/scouting.hpp"
#include "app/recruiting/world_loader.hpp"
#include "engine/core/enum_json.hpp"
#include "engine/core/rounding.hpp"
#include "engine/json/members.hpp"
#include "engine/json/write.hpp"
#include "engine/recruiting/commitment/replay.hpp"
#include "engine/recruiting/ranking.hpp"
#include "engine/recruiting/scouting/scouted_view.hpp"
#include "engine/recruiting/suitors.hpp"
#include "engine/world/hometown.hpp"

namespace bt {
namespace {

using recruiting::Recruit;
using recruiting::RecruitingWorld;

// a - b with 32-bit wrap-around.
std::int32_t wrapping_sub(std::int32_t a, std::int32_t b) {
    // Signed overflow is undefined in C++, so the difference is taken on unsigned values and
    // converted back. For example 2147483647 less -1 comes out as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

IdSet to_id_set(const std::set<std::int64_t>& ids) { return IdSet(ids.begin(), ids.end()); }

// The signing week's board. Its suitors are drawn once: the user's standings are read off them (into
// `inputs`) before the board takes them over.
recruiting::CommitmentBoard signing_board(db::Connection& connection, const RecruitingWorld& world,
                                          BoardInputs& inputs) {
    // Without a packing the board is loaded straight from the world and `inputs.standings` stays
    // empty, which tells board_row to work out each recruit's standing itself.
    const std::optional<recruiting::SuitorPacking> packing = recruiting::suitor_packing(world);
    if (!packing) return load_commitment_board(world, connection);
    std::vector<std::vector<std::uint64_t>> packed;
    packed.reserve(world.recruits.size());
    inputs.standings.reserve(world.recruits.size());
    // One standing is pushed per recruit in world order, because board_row later looks them up by
    // the recruit's index. Skipping a recruit here would shift every standing after it.
    for (std::size_t r = 0; r < world.recruits.size(); ++r) {
        const std::vector<std::uint64_t>& suitors = packed.emplace_back(recruiting::packed_suitors(world, *packing, r));
        inputs.standings.push_back(recruiting::packed_standing(suitors, packing->id_bits, inputs.user_index));
    }
    // `packed` is given away here, so nothing may read the suitors after this line.
    return load_commitment_board(recruiting::new_commitment_board(world, *packing, std::move(packed)), world,
                                 connection);
}

}  // namespace

// Sums up one program's pitches of a year in a single grouped query. A busted pitch counts as a
// pitch and as a bust but adds no gain: gains of 5, 3 (busted) and 4 give 3 pitches, 9 gained and
// 1 bust. A recruit without pitches has no entry at all.
PitchTotals load_pitch_totals(db::Connection& connection, std::int64_t year, std::int64_t program_id) {
    PitchTotals totals;
    for (const auto& row :
         connection.query("SELECT recruit_id, COUNT(*), COALESCE(SUM(CASE WHEN busted THEN 0 ELSE gain END), 0), "
                          "COALESCE(SUM(busted), 0)\n"
                          "             FROM recruit_pitches WHERE year = ?1 AND program_id = ?2 GROUP BY 1",
                          year, program_id)) {
        const auto [recruit_id, pitches, gained, busts] =
            row.as<std::int64_t, std::uint32_t, std::int32_t, std::uint32_t>();
        // Grouping by recruit gives one row per id, so emplace does not meet a key twice.
        totals.emplace(recruit_id, PitchTotal{pitches, gained, busts});
    }
    return totals;
}

recruiting::PositionCounts signees_by_position(const RecruitingWorld& world, std::int64_t program_id) {
    recruiting::PositionCounts counts{};
    for (const Recruit& recruit : world.recruits) {
        // An unsigned recruit has an empty `signed_with`, which compares unequal to every id, so
        // he is not counted.
        if (recruit.signed_with == program_id) ++counts[enum_index(recruit.position)];
    }
    return counts;
}

// Fills the inputs in an order that matters: `user_index` is needed by signing_board and by the
// coverage, and the national ranks must be in place before the coverage is worked out. The
// commitment fields are filled in the signing week only, and board_row treats their absence as "no
// line to show".
std::optional<BoardInputs> load_board_inputs(db::Connection& connection, const RecruitingWorld& world) {
    if (!world.user_program_id) return std::nullopt;
    const auto user_index = recruiting::find_program(world, *world.user_program_id);
    if (!user_index) return std::nullopt;
    const std::int64_t user = *world.user_program_id;

    BoardInputs inputs;
    inputs.user_index = *user_index;
    const std::int32_t week = load_recruiting_week(connection);
    inputs.scouted = to_id_set(load_scouted_ids(connection, user));
    // Restricted to the current week, unlike the totals below, which cover the whole year. This
    // set only answers whether the recruit was already pitched to this week.
    db::Statement pitched =
        connection.cached("SELECT recruit_id FROM recruit_pitches WHERE year = ?1 AND week = ?2 AND program_id = ?3");
    pitched.bind(world.year, week, user);
    inputs.pitched_this_week = to_id_set(collect_id_set(pitched));
    inputs.totals = load_pitch_totals(connection, world.year, user);
    db::Statement favorites = connection.cached("SELECT recruit_id FROM recruit_favorites");
    inputs.favorites = to_id_set(collect_id_set(favorites));
    if (week == kSigningWeek) {
        // signing_board reads `inputs.user_index` and may fill `inputs.standings` as a side
        // effect. The two calls after it read the finished board, so they cannot move ahead of it.
        inputs.commitments = signing_board(connection, world, inputs);
        inputs.open_programs = recruiting::open_programs(*inputs.commitments);
        inputs.place_programs = recruiting::place_programs(world.programs, inputs.commitments->open_slots);
    }
    // Maps program ids to school names so that board_row can name the school of a signed recruit
    // without searching the programs for each row.
    for (const recruiting::RecruitProgram& program : world.programs) inputs.schools.emplace(program.id, program.school);
    // The ranks are worked out from the seed and the recruits in hand, not read from the columns
    // that rank_recruits stores.
    recruiting::ClassRanks ranks = recruiting::rank_class_recruits(world.seed, world.recruits);
    inputs.national_ranks = std::move(ranks.national);
    inputs.position_ranks = std::move(ranks.position);
    // Takes the ranks from `inputs`, since they were moved out of `ranks` just above.
    inputs.covered = scouting_coverage(connection, world, inputs.user_index, inputs.national_ranks);
    inputs.signees = signees_by_position(world, user);
    return inputs;
}

// Both the recruit's index and `inputs` must belong to this world, as the lookups by index below
// are not range-checked. Fields with nothing to report keep the defaults of RecruitRow.
RecruitRow board_row(const RecruitingWorld& world, const BoardInputs& inputs, std::size_t recruit_index) {
    const Recruit& r = world.recruits[recruit_index];
    const recruiting::RecruitProgram& user = world.programs[inputs.user_index];
    const std::vector<std::int32_t>& interest = world.interest[recruit_index];

    RecruitRow row;
    row.id = r.id;
    row.first_name = r.first_name;
    row.last_name = r.last_name;
    row.position = r.position;
    row.hometown = r.hometown;
    row.home_state = r.home_state;
    row.stars = r.stars;

    // Uses the standing already read off the signing board's suitors when there is one, and
    // otherwise works it out for this recruit alone.
    const recruiting::SuitorStanding standing =
        inputs.standings.empty() ? recruiting::suitor_standing(world, recruit_index, inputs.user_index)
                                 : inputs.standings[recruit_index];
    if (inputs.commitments) {
        // When the board gives no place for this recruit and the user's program, `line` stays
        // empty and `leading` stays false, so false does not prove that another program is ahead.
        if (const auto place = recruiting::board_place(*inputs.commitments, inputs.open_programs, r.id, user.id,
                                                       recruiting::kPlaceProgramsShown)) {
            row.line = recruiting::build_place_entry(inputs.place_programs, *place);
            row.leading = place->ahead.empty();
        }
    }
    // A scouting report wins over coverage: a recruit in both sets shows the scouted range and his
    // potential. Coverage alone gives the public window, and a recruit in neither set has no
    // rating range.
    if (inputs.scouted.contains(r.id)) {
        row.scouted = true;
        row.ovr = recruiting::scouted_view(world.seed, r.id, r.ovr, r.ratings).ovr;
        row.potential = r.potential;
    } else if (inputs.covered.contains(r.id)) {
        row.ovr = recruiting::public_window(world.seed, r.id, r.ovr);
    }
    row.interest = interest[inputs.user_index];
    row.rank = recruiting::suitor_rank(world, recruit_index, inputs.user_index);
    row.pitched_this_week = inputs.pitched_this_week.contains(r.id);
    row.favorite = inputs.favorites.contains(r.id);
    if (const auto totals = inputs.totals.find(r.id); totals != inputs.totals.end()) {
        row.pitches = totals->second.pitches;
        row.gained = totals->second.gained;
        row.busts = totals->second.busts;
    }
    if (r.signed_with) {
        const auto school = inputs.schools.find(*r.signed_with);
        // A program id without a known school gives an empty text rather than no value, so the
        // recruit still reads as signed.
        row.signed_with = school == inputs.schools.end() ? std::string() : school->second;
    }
    row.national_rank = inputs.national_ranks[recruit_index];
    row.position_rank = inputs.position_ranks[recruit_index];
    row.miles = round_saturating_i32(distance_miles(r.home_lat, r.home_lon, user.lat, user.lon));
    row.depth = user.depth[enum_index(r.position)].size();
    // Takes the signees along with the programs, so `inputs.signees` must have been counted for
    // the same user program.
    row.need = recruiting::position_need(world.programs, inputs.user_index, r.position, inputs.signees);
    // Without a rival the name stays empty and `margin` stays 0, so a margin of 0 means a tie only
    // when `rival` is set. With interest 60 against the rival's 55 the margin is 5.
    if (standing.rival) {
        row.rival = world.programs[*standing.rival].school;
        row.margin = wrapping_sub(row.interest, interest[*standing.rival]);
    }
    // With a single program there is nobody to compare with and `gap` stays 0. Without this check
    // the starting minimum would be subtracted, and an interest of 10 would wrap to a gap of
    // -2147483638.
    if (interest.size() > 1) {
        // The best of the programs on either side of the user's.
        std::int32_t best_other = std::numeric_limits<std::int32_t>::min();
        // Two loops step around the user's own column, which would otherwise keep the gap from
        // ever being positive. With interest 40, 70, 65 and the user at index 1, the best other is
        // 65 and the gap 5; at index 0 the best other is 70 and the gap -30.
        for (std::size_t p = 0; p < inputs.user_index; ++p) best_other = std::max(best_other, interest[p]);
        for (std::size_t p = inputs.user_index + 1; p < interest.size(); ++p) {
            best_other = std::max(best_other, interest[p]);
        }
        row.gap = wrapping_sub(row.interest, best_other);
    }
    return row;
}

std::vector<RecruitRow> build_recruit_board(db::Connection& connection, const RecruitingWorld& world) {
    const std::optional<BoardInputs> inputs = load_board_inputs(connection, world);
    std::vector<RecruitRow> rows;
    // No inputs means no usable user program, which gives an empty board rather than an error.
    if (!inputs) return rows;
    rows.reserve(world.recruits.size());
    for (std::size_t i = 0; i < world.recruits.size(); ++i) rows.push_back(board_row(world, *inputs, i));
    return rows;
}

std::vector<RecruitRow> build_recruit_board(db::Connection& connection) {
    // The temporary world lives until the inner call has returned, and the rows own their strings,
    // so nothing in the result points back into it.
    return build_recruit_board(connection, load_recruiting_world(connection));
}

json::OrderedJson write_rating_range(const recruiting::RatingRange& range) {
    json::OrderedJson out = json::object_with_room(2);
    json::append_member(out, "lo", range.lo);
    json::append_member(out, "hi", range.hi);
    return out;
}

// Takes the row by value so that its texts can be moved into the JSON instead of copied. Missing
// values are written as null, so each member is present in every row.
json::OrderedJson write_recruit_row(RecruitRow row) {
    // Room for the 28 members appended below; keep the number in step when adding or removing one.
    json::OrderedJson out = json::object_with_room(28);
    json::append_member(out, "id", row.id);
    json::append_member(out, "first_name", std::move(row.first_name));
    json::append_member(out, "last_name", std::move(row.last_name));
    json::append_member(out, "position", to_text(row.position));
    json::append_member(out, "hometown", std::move(row.hometown));
    json::append_member(out, "home_state", std::move(row.home_state));
    json::append_member(out, "stars", row.stars);
    json::append_member(out, "ovr", row.ovr ? write_rating_range(*row.ovr) : json::OrderedJson(nullptr));
    json::append_member(out, "potential", json::nullable(std::move(row.potential)));
    json::append_member(out, "scouted", row.scouted);
    json::append_member(out, "interest", row.interest);
    json::append_member(out, "rank", row.rank);
    json::append_member(out, "pitched_this_week", row.pitched_this_week);
    json::append_member(out, "pitches", row.pitches);
    json::append_member(out, "gained", row.gained);
    json::append_member(out, "busts", row.busts);
    json::append_member(out, "favorite", row.favorite);
    json::append_member(out, "signed_with", json::nullable(std::move(row.signed_with)));
    json::append_member(out, "leading", row.leading);
    json::append_member(out, "line", row.line ? write_board_place(std::move(*row.line)) : json::OrderedJson(nullptr));
    json::append_member(out, "national_rank", row.national_rank);
    json::append_member(out, "position_rank", row.position_rank);
    json::append_member(out, "miles", row.miles);
    json::append_member(out, "depth", row.depth);
    json::append_member(out, "need", row.need);
    json::append_member(out, "rival", json::nullable(std::move(row.rival)));
    json::append_member(out, "margin", row.margin);
    json::append_member(out, "gap", row.gap);
    return out;
}

json::OrderedJson write_recruit_board(std::vector<RecruitRow> rows) {
    json::OrderedJson out = json::array_with_room(rows.size());
    // Each row is left with its texts moved out, which is fine because the vector is this
    // function's own copy.
    for (RecruitRow& row : rows) out.push_back(write_recruit_row(std::move(row)));
    return out;
}

// The player check applies both ways, but the class check only to starring, so a star can still be
// taken off a player who is not in this year's class.
void set_favorite_recruit(db::Connection& connection, std::int64_t recruit_id, bool on) {
    if (!connection.query_value<bool>("SELECT EXISTS (SELECT 1 FROM players WHERE id = ?1)", recruit_id)) {
        raise(AppError::fixed("no such recruit"));
    }
    if (on) {
        require_class_recruit(connection, recruit_id, load_game_row(connection).year);
        // OR IGNORE lets a repeated star pass without an error, and the DELETE below likewise
        // accepts a recruit who has none.
        connection.execute("INSERT OR IGNORE INTO recruit_favorites (recruit_id) VALUES (?1)", recruit_id);
    } else {
        connection.execute("DELETE FROM recruit_favorites WHERE recruit_id = ?1", recruit_id);
    }
}

}  // namespace bt
