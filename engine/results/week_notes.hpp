#pragma once
// The news of one regular-season week: new conference leaders and long winning streaks extended
// during the week.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace bt {

struct NoteProgram {
    std::int64_t id = 0;
    std::string school;
    std::int64_t conference_id = 0;
};

// A finished regular-season game.
struct NoteGame {
    std::int32_t day = 0;
    std::int64_t home_id = 0;
    std::int64_t away_id = 0;
    std::int64_t home_runs = 0;
    std::int64_t away_runs = 0;
    bool conference = false;
};

struct WeekNote {
    std::int64_t program_id = 0;
    std::string school;
    std::string label;  // "Conference race" or "Winning streak"
    std::string title;

    friend bool operator==(const WeekNote&, const WeekNote&) = default;
};

// Streaks shorter than this make no note; at most this many streak notes.
inline constexpr std::uint32_t kNotableStreak = 7;
inline constexpr std::size_t kStreakNotes = 3;

// The notes of week `week` (1 = days 0-6) from every finished regular-season game before its end,
// in day then id order. `programs` in school order; `abbrevs` by conference id. The conference race
// notes come first, by school; then the streak notes, longest first, then by program id.
std::vector<WeekNote> compose_week_notes(std::span<const NoteProgram> programs,
                                         const std::map<std::int64_t, std::string>& abbrevs,
                                         std::span<const NoteGame> games, std::int32_t week);

}  // namespace bt
