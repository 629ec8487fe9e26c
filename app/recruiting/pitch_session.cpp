/*
 * Creates, stores and writes out a recruiting pitch. Validation reads the save, refuses or deals a
 * new game, and returns a session that nothing has stored yet. Once the game has a result,
 * recording writes its row and marks the session, and the JSON writer can show the session at any
 * stage. The weekly limits are counted from recorded rows, so an open pitch does not count towards
 * them.
 */
#include "app/recruiting/pitch_session.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "app/game/game_row.hpp"
#include "app/game/save_readers.hpp"
#include "app/recruiting/pitch_allowance.hpp"
#include "app/recruiting/recruiting_calendar.hpp"

namespace bt {
namespace {

json::OrderedJson write_card(const recruiting::PitchCard& card) {
    json::OrderedJson out = json::OrderedJson::object();
    out["cost"] = {{"min", card.cost_min}, {"max", card.cost_max}};
    out["effect"] = {{"min", card.effect_min}, {"max", card.effect_max}};
    return out;
}

// The program is optional so that a coach row without one can still be read; he is then refused
// for not being on the staff.
struct PitchingCoach {
    std::optional<std::int64_t> program_id;
    std::int64_t recruiting = 0;
    std::string role;
};

std::optional<PitchingCoach> find_coach(db::Connection& connection, std::int64_t coach_id) {
    try {
        const auto row =
            connection.query_optional("SELECT program_id, recruiting, role FROM coaches WHERE id = ?1", coach_id);
        if (!row) return std::nullopt;
        const auto [program_id, recruiting, role] = row->as<std::optional<std::int64_t>, std::int64_t, std::string>();
        return PitchingCoach{program_id, recruiting, role};
    } catch (const AppErrorException&) {
        return std::nullopt;  // a coach row that cannot be read is no coach to pitch with
    }
}

}  // namespace

PitchSession* pitch_in_progress(OpenSave& save) {
    PitchSession* pitch = save.pitch.find<PitchSession>();
    return pitch != nullptr && pitch->game.status == recruiting::PitchStatus::Open ? pitch : nullptr;
}

PitchSession validate_pitch(db::Connection& connection, std::int64_t recruit_id, std::int64_t coach_id) {
    const GameRow game = load_game_row(connection);
    const std::int32_t week = load_recruiting_week(connection);
    require_pitching_week(game, week);
    const std::int64_t program_id = require_user_program(game);

    const std::optional<PitchingCoach> coach = find_coach(connection, coach_id);
    if (!coach) raise(AppError::fixed("no such coach"));
    // An empty program compares unequal to every id, so this also turns away a coach who has no
    // program.
    if (coach->program_id != program_id) raise(AppError::fixed("that coach isn't on your staff"));
    const std::int64_t used = count_coach_pitches(connection, game.year, week, coach_id);
    // The limit is reached at equality: with an allowance of 3, two recorded pitches let another
    // start and three do not.
    if (used >= coach_pitch_allowance(connection, program_id, coach->recruiting, coach->role))
        raise(AppError::fixed("that coach has no pitches left this week"));
    require_class_recruit(connection, recruit_id, game.year);
    if (connection.query_value<bool>("SELECT EXISTS (SELECT 1 FROM recruit_pitches WHERE year = ?1 AND week = ?2 AND "
                                     "recruit_id = ?3 AND program_id = ?4)",
                                     game.year, week, recruit_id, program_id)) {
        raise(AppError::fixed("already pitched this week"));
    }

    PitchSession pitch;
    pitch.recruit_id = recruit_id;
    pitch.coach_id = coach_id;
    pitch.year = game.year;
    pitch.week = static_cast<std::uint32_t>(week);
    // The stream depends on seed, year, week and recruit but not on the coach, so changing coaches
    // does not change the starting stream. It must be set before the deal, which uses it, and it
    // stays in the session for the card plays that follow.
    pitch.stream = recruiting::pitch_stream(game.seed, game.year, pitch.week, recruit_id);
    // The rating is clamped before it is narrowed to eight bits: 300 becomes 100, where the cast
    // alone would give 44. The allowance check above uses the stored rating unclamped.
    const auto rating = static_cast<std::uint8_t>(std::clamp<std::int64_t>(coach->recruiting, 0, 100));
    pitch.game = recruiting::deal_pitch(rating, recruiting::kPitchRules, pitch.stream);
    return pitch;
}

void record_pitch(PitchSession& pitch, db::Connection& connection, std::int64_t program_id) {
    const std::optional<std::int32_t> gain = recruiting::pitch_result(pitch.game);
    // Tests whether there is a gain, not its size, so a closed pitch that gained 0 still gets its
    // row.
    if (!gain || pitch.recorded) return;
    const bool busted = pitch.game.status == recruiting::PitchStatus::Busted;
    connection.execute(
        "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
        pitch.year, static_cast<std::int64_t>(pitch.week), pitch.recruit_id, program_id, pitch.coach_id, *gain,
        busted ? 1 : 0);
    // Set after the insert, so that if the statement throws, the flag stays false and a later call
    // can still store the row.
    pitch.recorded = true;
}

json::OrderedJson write_pitch_session(const PitchSession& pitch) {
    const recruiting::PitchGame& game = pitch.game;
    json::OrderedJson out = json::OrderedJson::object();
    out["recruit_id"] = pitch.recruit_id;
    out["coach_id"] = pitch.coach_id;
    out["budget"] = game.budget;
    out["remaining"] = game.remaining;
    out["gained"] = game.gained;
    out["status"] = to_text(game.status);
    // The hand is shown only while cards can be played; afterwards the key remains with a null
    // value.
    if (game.status == recruiting::PitchStatus::Open) {
        json::OrderedJson hand = json::OrderedJson::array();
        for (const recruiting::PitchCard& card : game.hand) hand.push_back(write_card(card));
        out["hand"] = std::move(hand);
    } else {
        out["hand"] = nullptr;
    }
    json::OrderedJson plays = json::OrderedJson::array();
    for (const recruiting::PitchPlay& play : game.plays) {
        json::OrderedJson entry = json::OrderedJson::object();
        // The card's ranges are repeated next to the single cost and effect of this play, so a
        // reader can compare the two.
        entry["card"] = write_card(play.card);
        entry["cost"] = play.cost;
        entry["effect"] = play.effect;
        plays.push_back(std::move(entry));
    }
    out["plays"] = std::move(plays);
    // A result of 0 is written as the number 0, because null is kept for a pitch without a result.
    if (const auto result = recruiting::pitch_result(game)) {
        out["result"] = *result;
    } else {
        out["result"] = nullptr;
    }
    return out;
}

}  // namespace bt
