#pragma once
// The recruiting pitch the open save keeps between calls: its card game, its own random stream, whom it
// pitches and with which coach, and whether its row is stored. The open save holds at most one; a
// pitch is in progress while its game is open.

#include <cstdint>
#include <string_view>

#include "app/command/session.hpp"
#include "app/db/connection.hpp"
#include "engine/json/read.hpp"
#include "engine/recruiting/pitch/pitch_game.hpp"
#include "engine/rng/rng.hpp"

namespace bt {

struct PitchSession {
    recruiting::PitchGame game;
    std::int64_t recruit_id = 0;
    std::int64_t coach_id = 0;
    std::int64_t year = 0;
    Rng stream;
    std::uint32_t week = 0;
    bool recorded = false;  // its recruit_pitches row is stored
};

// The refusal of the commands that an open pitch blocks.
inline constexpr std::string_view kFinishPitchFirst = "finish the current pitch first";

// The open save's pitch while its game is open; null when the slot is empty or its pitch has closed.
PitchSession* pitch_in_progress(OpenSave& save);

// A new, open pitch of the user's coach to the recruit, or the first refusal in this order: "recruiting
// weeks are over", "choose a program first", "no such coach", "that coach isn't on your staff", "that
// coach has no pitches left this week", "not a recruit in this class", "already pitched this week" (by
// any of the user's coaches). Nothing is written.
PitchSession validate_pitch(db::Connection& connection, std::int64_t recruit_id, std::int64_t coach_id);

// Stores a closed pitch's one row for the program, once: an open or already stored pitch writes nothing.
// One statement, outside any transaction; on a failure the pitch stays unrecorded.
void record_pitch(PitchSession& pitch, db::Connection& connection, std::int64_t program_id);

// The pitch as the three pitch commands answer it: recruit_id, coach_id, budget, remaining, gained,
// status, hand (null once closed), plays, result (null while open).
json::OrderedJson write_pitch_session(const PitchSession& pitch);

}  // namespace bt
