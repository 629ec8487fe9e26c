/*
 * Gathers one recruit's page and writes it as JSON. load_recruit_detail loads a world, takes the
 * board row from the same functions as the board itself, then adds the leading suitors, the user's
 * own entry if it is not among them, the scouted ratings and the pitch log. The recruit and
 * program indexes passed between the helpers are positions in that one world and mean nothing in
 * another.
 */
#include "app/recruiting/recruit_detail.hpp"

#include <algorithm>

#include "app/game/save_readers.hpp"
#include "app/recruiting/recruiting_calendar.hpp"
#include "app/recruiting/world_loader.hpp"
#include "engine/json/write.hpp"
#include "engine/recruiting/scouting/scouted_view.hpp"
#include "engine/recruiting/suitors.hpp"

namespace bt {
namespace {

// The pitch gains and the total are written inside "parts", next to the five parts of the
// interest, although SuitorEntry keeps them outside its `parts`.
json::OrderedJson write_suitor_entry(const SuitorEntry& entry) {
    return {{"program_id", entry.program_id},
            {"school", entry.school},
            {"rank", entry.rank},
            {"parts",
             {{"prestige", entry.parts.prestige},
              {"location", entry.parts.location},
              {"playing_time", entry.parts.playing_time},
              {"fit", entry.parts.fit},
              {"facilities", entry.parts.facilities},
              {"pitches", entry.pitches},
              {"total", entry.total}}}};
}

// The recruit's suitor order with the user's program moved after every program level with it in interest,
// so that its place in the list is its rank as the board shows it (suitor_rank).
std::vector<std::int64_t> schools_as_shown(const recruiting::RecruitingWorld& world, std::size_t recruit_index,
                                           std::size_t user_index) {
    std::vector<std::int64_t> order = recruiting::suitor_order(world, recruit_index);
    const auto at = std::find(order.begin(), order.end(), world.programs[user_index].id);
    // A user's program that is not among the suitors leaves the order untouched.
    if (at == order.end()) return order;
    // Taken out first, because the position below counts only the other programs. Say the order is
    // A, user, C with the user level with C and ranked 3: removal leaves A, C, two programs are
    // ahead, and the user goes back in at index 2, after C.
    order.erase(at);
    const std::uint64_t ahead = recruiting::suitor_rank(world, recruit_index, user_index) - 1;
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(ahead), world.programs[user_index].id);
    return order;
}

}  // namespace

// Does not check `rank` against the world: the caller passes the place it wants shown, either a
// position in the list or the result of suitor_rank.
SuitorEntry build_suitor_entry(const recruiting::RecruitingWorld& world, std::size_t recruit_index,
                               std::size_t program_index, std::uint64_t rank) {
    const recruiting::Recruit& recruit = world.recruits[recruit_index];
    const recruiting::RecruitProgram& program = world.programs[program_index];
    SuitorEntry entry;
    entry.program_id = program.id;
    entry.school = program.school;
    entry.rank = rank;
    entry.parts = recruiting::interest_parts(world.seed, recruit, program);
    // Gains are keyed by recruit id and program id, not by index; a pair without an entry counts
    // as 0.
    const auto gain = world.pitch_gains.find({recruit.id, program.id});
    entry.pitches = gain == world.pitch_gains.end() ? 0 : gain->second;
    // The total is read from the world's interest table, not added up from the parts above.
    entry.total = world.interest[recruit_index][program_index];
    return entry;
}

// Agrees with the list on the page, since schools_as_shown puts the user's program at this same
// rank.
SuitorEntry my_suitor_entry(const recruiting::RecruitingWorld& world, std::size_t recruit_index,
                            std::size_t program_index) {
    return build_suitor_entry(world, recruit_index, program_index,
                              recruiting::suitor_rank(world, recruit_index, program_index));
}

// A missing program matches no row, because SQL's = is not true for NULL, and so gives an empty
// log. The join drops a pitch whose coach has no row in coaches.
std::vector<PitchLogEntry> load_pitch_log(db::Connection& connection, std::int64_t year, std::int64_t recruit_id,
                                          std::optional<std::int64_t> program_id) {
    std::vector<PitchLogEntry> log;
    for (const auto& row :
         connection.query("SELECT p.week, c.first_name || ' ' || c.last_name, p.gain, p.busted\n"
                          "             FROM recruit_pitches p JOIN coaches c ON c.id = p.coach_id\n"
                          "             WHERE p.year = ?1 AND p.recruit_id = ?2 AND p.program_id = ?3 ORDER BY p.week",
                          year, recruit_id, program_id)) {
        const auto [week, coach, gain, busted] = row.as<std::int32_t, std::string, std::int32_t, bool>();
        log.push_back({week, coach, gain, busted});
    }
    return log;
}

RecruitDetail load_recruit_detail(db::Connection& connection, std::int64_t recruit_id) {
    // One world serves the board row and the suitors: nothing changes between the two under the lock.
    // Only the signing week's board reads the interest of the other recruits.
    const recruiting::RecruitingWorld world = load_recruiting_week(connection) == kSigningWeek
                                                  ? load_recruiting_world(connection)
                                                  : load_recruiting_world_of(connection, recruit_id);
    const std::optional<BoardInputs> inputs = load_board_inputs(connection, world);
    const auto recruit_index = recruiting::find_recruit(world, recruit_id);
    // Both cases give the same refusal. The lines below dereference both values, so neither may be
    // empty past this point.
    if (!inputs || !recruit_index) raise(AppError::fixed(kNotAClassRecruit));

    RecruitDetail detail;
    detail.recruit = board_row(world, *inputs, *recruit_index);
    std::tie(detail.bats, detail.throws) =
        connection.query_one("SELECT bats, throws FROM players WHERE id = ?1", recruit_id)
            .as<std::string, std::string>();

    const std::int64_t user = world.programs[inputs->user_index].id;
    const std::vector<std::int64_t> order = schools_as_shown(world, *recruit_index, inputs->user_index);
    // Keeps the loop inside the list when the recruit has fewer than ten suitors.
    const std::size_t shown = std::min(kTopSuitors, order.size());
    for (std::size_t place = 0; place < shown; ++place) {
        // An id the world does not hold is skipped, and the entries after it keep their own place,
        // so the ranks shown could have a gap but would not shift.
        if (const auto program_index = recruiting::find_program(world, order[place]))
            detail.top.push_back(build_suitor_entry(world, *recruit_index, *program_index, place + 1));
    }
    // Looks at the entries actually built, not at the order, so a program ranked 14th is reported
    // in `mine` with rank 14 while `top` ends at 10.
    const bool in_top =
        std::any_of(detail.top.begin(), detail.top.end(), [&](const SuitorEntry& e) { return e.program_id == user; });
    if (!in_top) detail.mine = my_suitor_entry(world, *recruit_index, inputs->user_index);

    // The board row decides whether there is a report. The view is made from the same values as in
    // board_row, so these ratings belong with the overall range shown there.
    if (detail.recruit.scouted) {
        const recruiting::Recruit& recruit = world.recruits[*recruit_index];
        detail.ratings = recruiting::scouted_view(world.seed, recruit.id, recruit.ovr, recruit.ratings).ratings;
    }
    detail.pitches = load_pitch_log(connection, world.year, recruit_id, world.user_program_id);
    return detail;
}

json::OrderedJson write_recruit_detail(const RecruitDetail& detail) {
    json::OrderedJson out = json::OrderedJson::object();
    // The detail is const, so the row is copied here and the caller's texts stay intact.
    out["recruit"] = write_recruit_row(detail.recruit);
    out["bats"] = detail.bats;
    out["throws"] = detail.throws;
    // Null tells the reader that there is no report, which an empty array would not.
    if (detail.ratings) {
        json::OrderedJson ratings = json::OrderedJson::array();
        for (const recruiting::RatingRange& range : *detail.ratings) ratings.push_back(write_rating_range(range));
        out["ratings"] = std::move(ratings);
    } else {
        out["ratings"] = nullptr;
    }
    json::OrderedJson top = json::OrderedJson::array();
    for (const SuitorEntry& entry : detail.top) top.push_back(write_suitor_entry(entry));
    out["top"] = std::move(top);
    out["mine"] = detail.mine ? write_suitor_entry(*detail.mine) : json::OrderedJson(nullptr);
    json::OrderedJson pitches = json::OrderedJson::array();
    for (const PitchLogEntry& p : detail.pitches) {
        pitches.push_back({{"week", p.week}, {"coach", p.coach}, {"gain", p.gain}, {"busted", p.busted}});
    }
    out["pitches"] = std::move(pitches);
    return out;
}

}  // namespace bt
