#pragma once
// The notable stories of one season of the league's past, found from every program-season of the save:
// the national champion and how its title stands against the program's earlier ones, what became of
// the preseason No. 1, long shots that reached the cws stage, returns after long absences, conference
// runs, ended tournament streaks, the best record and the biggest rise in prestige.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/core/enums.hpp"

namespace bt::history {

// One program's season as the detection sees it.
struct StorySeason {
    std::optional<std::uint32_t> rpi_rank;        // absent when the season has none
    std::optional<std::uint32_t> preseason_rank;  // absent when that year's poll has no row for it
    std::int64_t program_id = 0;
    std::int64_t prestige_before = 0;
    std::int64_t prestige_after = 0;
    std::int32_t year = 0;
    std::uint32_t w = 0;
    std::uint32_t l = 0;
    std::uint32_t conf_rank = 0;  // 1 is first
    Finish finish = Finish::None;

    bool operator==(const StorySeason&) const = default;
};

// The kinds of story, in the order their stories come in a year's list.
enum class StoryKind : std::uint8_t {
    NationalChampion,
    WireToWire,
    PreseasonNumberOne,
    LongShot,
    ChampionshipReturn,
    DroughtOver,
    ConferenceRun,
    StreakOver,
    BestRecord,
    OnTheRise,
};

namespace story {

struct NationalChampion {
    std::int64_t program_id = 0;
    std::uint32_t titles = 0;                    // the program's titles up to this one, this one included
    std::uint32_t streak = 0;                    // straight titles ending with this one
    std::uint32_t recent = 0;                    // titles in the five seasons ending with this one
    std::optional<std::int32_t> previous_title;  // the year of the title before this one
    bool operator==(const NationalChampion&) const = default;
};
struct WireToWire {
    std::int64_t program_id = 0;
    bool operator==(const WireToWire&) const = default;
};
struct PreseasonNumberOne {
    std::int64_t program_id = 0;
    Finish finish = Finish::None;  // none, conference or regional
    bool operator==(const PreseasonNumberOne&) const = default;
};
struct LongShot {
    std::int64_t program_id = 0;
    std::uint32_t rpi_rank = 0;
    Finish finish = Finish::Cws;  // cws, finals or champion
    bool operator==(const LongShot&) const = default;
};
struct ChampionshipReturn {
    std::int64_t program_id = 0;
    std::uint32_t years = 0;  // seasons since the last trip to the cws stage
    bool operator==(const ChampionshipReturn&) const = default;
};
struct DroughtOver {
    std::int64_t program_id = 0;
    std::uint32_t years = 0;  // seasons since the last national tournament
    bool operator==(const DroughtOver&) const = default;
};
struct ConferenceRun {
    std::int64_t program_id = 0;
    std::uint32_t run = 0;  // straight first places in the conference, this one included
    bool operator==(const ConferenceRun&) const = default;
};
struct StreakOver {
    std::int64_t program_id = 0;
    std::uint32_t run = 0;  // straight national tournaments before this season
    bool operator==(const StreakOver&) const = default;
};
struct BestRecord {
    std::int64_t program_id = 0;
    std::uint32_t w = 0;
    std::uint32_t l = 0;
    bool operator==(const BestRecord&) const = default;
};
struct OnTheRise {
    std::int64_t program_id = 0;
    std::int64_t prestige_before = 0;
    std::int64_t prestige_after = 0;
    bool operator==(const OnTheRise&) const = default;
};

}  // namespace story

// A story: one alternative per kind, in the order of StoryKind.
using Story = std::variant<story::NationalChampion, story::WireToWire, story::PreseasonNumberOne, story::LongShot,
                           story::ChampionshipReturn, story::DroughtOver, story::ConferenceRun, story::StreakOver,
                           story::BestRecord, story::OnTheRise>;

inline StoryKind story_kind(const Story& story) { return static_cast<StoryKind>(story.index()); }
inline std::int64_t story_program(const Story& story) {
    return std::visit([](const auto& s) { return s.program_id; }, story);
}

// The stories of `year`, in kind order and within a kind in the order of its rule. The seasons may
// come in any order and may include years after `year` (which only move the league's first year);
// a program has at most one season a year. A year in which no program has a season has no story.
std::vector<Story> detect_history_stories(std::span<const StorySeason> seasons, std::int32_t year);

// The seasons arranged once for detecting the stories of many years: each program's seasons, newest
// first, pointing into the span they were made from (which must outlive them), and the league's first
// year.
struct SeasonHistories {
    std::int64_t earliest = 0;
    std::map<std::int64_t, std::vector<const StorySeason*>> by_program;
};
SeasonHistories index_story_seasons(std::span<const StorySeason> seasons);

// The same stories as above, from seasons arranged by `index_story_seasons`.
std::vector<Story> detect_year_stories(const SeasonHistories& histories, std::int32_t year);

// Whether a program's seasons, newest first from its season of the year whose stories are found, go back
// far enough for them: every rule that looks back stops within them. A walk back over straight seasons
// stops at the first that breaks the run, a gap back to the last trip of a kind at that trip; a champion's
// count of titles needs every season. A program's past read from the year down can stop once this holds.
bool story_past_complete(std::span<const StorySeason> newest_first);

// Every year in which a program has a season, with that year's stories.
using YearStories = std::map<std::int64_t, std::vector<Story>>;
YearStories detect_stories_by_year(std::span<const StorySeason> seasons);

}  // namespace bt::history
