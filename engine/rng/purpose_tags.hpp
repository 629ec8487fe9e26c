#pragma once
// Every purpose tag and every fixed stream increment of the game, in one table. A stream is told apart
// from every other by its tag (derived streams) or its increment (streams seeded directly), so each
// value appears here once and callers name it.

#include <cstdint>

namespace bt::tags {

// Derived streams and hashes: derive_stream / hash_keys(save seed, tag, keys...).
inline constexpr std::uint64_t kGame = 0x9A3E0000;              // game id
inline constexpr std::uint64_t kFatigue = 0xFA716E;             // game id, player id (appearance load);
                                                                // calibration trials: seed = trial 0-31,
                                                                // keys day number, 0
inline constexpr std::uint64_t kSchedule = 0x5C4ED01E;          // year
inline constexpr std::uint64_t kSeasonProjection = 0x94E71000;  // year
inline constexpr std::uint64_t kRecruitingClass = 0xC1A55000;   // year
inline constexpr std::uint64_t kRecruitFit = 0xF17;             // recruit id, program id (hash mod 11)
inline constexpr std::uint64_t kScouting = 0x5C07;              // kScoutOffset or kScoutWindow, recruit id
inline constexpr std::uint64_t kSuitorTieBreak = 0x1E7E4E57;    // recruit id, program id (hash mod 1000)
inline constexpr std::uint64_t kAiPitching = 0xA17000;          // year, recruiting week, program id
inline constexpr std::uint64_t kPitchSession = 0x917C4000;      // year, recruiting week, recruit id
inline constexpr std::uint64_t kPitchGainTable = 0x4EF0000;     // no keys
inline constexpr std::uint64_t kRosterFill = 0x3A1C0000;        // year, program id
inline constexpr std::uint64_t kTrainingPick = 0x7EA10000;      // year, player id, rating index
inline constexpr std::uint64_t kDevelopment = 0xDE7E1000;       // year, player id
inline constexpr std::uint64_t kBoosters = 0xB0057E00;          // year, program id
inline constexpr std::uint64_t kCoachEvaluation = 0x4E714E00;   // year, coach id
inline constexpr std::uint64_t kNewHeadCoach = 0x41E4E00;       // year, program id
inline constexpr std::uint64_t kCoachPool = 0xC0AC4E00;         // year
inline constexpr std::uint64_t kHiredYear = 0x7E4E0E00;         // coach id

// First key after kScouting: which of the two scouting hashes.
inline constexpr std::uint64_t kScoutOffset = 1;  // public score offset (hash mod 11)
inline constexpr std::uint64_t kScoutWindow = 2;  // placement of the shown rating window

}  // namespace bt::tags

namespace bt::increments {

// Streams seeded directly with rng_new(save seed, increment).
inline constexpr std::uint64_t kWorld = 0xEE1C3B;  // coaches and initial rosters of a new world
// Twice the ASCII codes of "profiles" read as one big-endian number, plus one: roster template choice.
inline constexpr std::uint64_t kRosterTemplates = 0xE0E4DECCD2D8CAE7;
inline constexpr std::uint64_t kFounding = 0x161ADCE01;  // facilities, personas, reserves, salaries, boosters
// Twice the ASCII codes of "gloves" read as one big-endian number, plus one: the child stream forked
// inside each generated player.
inline constexpr std::uint64_t kPlayerFork = 0xCED8DEECCAE7;

}  // namespace bt::increments
