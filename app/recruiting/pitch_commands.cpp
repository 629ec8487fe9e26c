// The user's pitches: card by card (pitch_start, then pitch_play until the pitch closes) or in one call
// (pitch_auto). The open save keeps the one pitch in progress; each pitch that closes stores one row.

#include <cstdint>
#include <optional>

#include "app/command/dispatcher.hpp"
#include "app/game/game_row.hpp"
#include "app/recruiting/pitch_session.hpp"

namespace bt {
namespace {

const char* const kPitchOver = "that pitch is over";

// The user's program for a pitch card or an automatic pitch; a save without one is answered as if no
// save were open.
std::int64_t pitching_program(db::Connection& connection) {
    const GameRow game = load_game_row(connection);
    if (!game.user_program_id) raise(AppError::no_save());
    return *game.user_program_id;
}

OrderedJson pitch_start(OpenSave& save, std::int64_t recruit_id, std::int64_t coach_id) {
    if (const PitchSession* open = pitch_in_progress(save)) {
        if (open->recruit_id != recruit_id) raise(AppError::fixed(std::string(kFinishPitchFirst)));
        return write_pitch_session(*open);
    }
    PitchSession pitch = validate_pitch(save.connection, recruit_id, coach_id);
    return write_pitch_session(save.pitch.emplace<PitchSession>(std::move(pitch)));
}

OrderedJson pitch_play(OpenSave& save, std::optional<std::uint32_t> card) {
    const std::int64_t program_id = pitching_program(save.connection);
    PitchSession* pitch = save.pitch.find<PitchSession>();
    if (pitch == nullptr) raise(AppError::fixed("no pitch in progress"));
    if (card) {
        const auto played = recruiting::play_pitch_card(pitch->game, *card, pitch->stream);
        if (std::holds_alternative<recruiting::PitchError>(played)) raise(AppError::fixed(kPitchOver));
    } else if (!recruiting::bank_pitch(pitch->game)) {
        raise(AppError::fixed(kPitchOver));
    }
    record_pitch(*pitch, save.connection, program_id);
    return write_pitch_session(*pitch);
}

OrderedJson pitch_auto(OpenSave& save, std::int64_t recruit_id, std::int64_t coach_id) {
    if (pitch_in_progress(save) != nullptr) raise(AppError::fixed(std::string(kFinishPitchFirst)));
    const std::int64_t program_id = pitching_program(save.connection);
    PitchSession pitch = validate_pitch(save.connection, recruit_id, coach_id);
    recruiting::auto_play_pitch(pitch.game, pitch.stream);
    record_pitch(pitch, save.connection, program_id);
    return write_pitch_session(save.pitch.emplace<PitchSession>(std::move(pitch)));
}

}  // namespace

void register_pitch_commands(CommandTable& table) {
    table.on_save<std::int64_t, std::int64_t>("pitch_start", pitch_start);
    table.on_save<std::optional<std::uint32_t>>("pitch_play", pitch_play);
    table.on_save<std::int64_t, std::int64_t>("pitch_auto", pitch_auto);
}

}  // namespace bt
