/*
 * Follows each category's record through the years and writes a story whenever it falls.
 * season_record_stories runs find_record_breaks on one category at a time, asks the lookup for the
 * holder of each break, and files the text from record_story under the year of the new mark.
 */
#include "engine/history/record_stories.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace bt::history {
namespace {

// The seasons that only set the mark.
constexpr std::size_t kSettingSeasons = 3;

}  // namespace

std::vector<RecordBreak> find_record_breaks(std::span<const SeasonLeader> leaders) {
    std::vector<SeasonLeader> marks;
    for (const SeasonLeader& leader : leaders) {
        if (leader.value > 0) marks.push_back(leader);
    }
    std::stable_sort(marks.begin(), marks.end(),
                     [](const SeasonLeader& a, const SeasonLeader& b) { return a.year < b.year; });
    std::vector<RecordBreak> breaks;
    // Exactly three marks leave no season that could break one.
    if (marks.size() <= kSettingSeasons) return breaks;

    // The standing mark: the greatest of the first three, held by the earliest that has it.
    const SeasonLeader* standing = &marks.front();
    for (std::size_t i = 1; i < kSettingSeasons; ++i) {
        // Strictly greater, so 40, 45, 45 leaves the second season as holder.
        if (marks[i].value > standing->value) standing = &marks[i];
    }
    for (std::size_t i = kSettingSeasons; i < marks.size(); ++i) {
        if (marks[i].value <= standing->value) continue;
        // The old year and value are read before standing moves on. After a mark of 45, a later 45
        // is no break, while 47 is one with old value 45.
        breaks.push_back({marks[i], standing->year, standing->value});
        standing = &marks[i];
    }
    return breaks;
}

TimelineStory record_story(const RecordCategory& category, const RecordBreak& record, const RecordHolder& holder) {
    return {
        .program_id = record.leader.program_id,
        .player_id = record.leader.player_id,
        .title = fmt::format("{} sets the season {} record with {}", holder.name, category.label, record.leader.value),
        .detail = fmt::format("{} \u00b7 old mark {}, {}", holder.school, record.old_value, record.old_year),
        .label = std::string(kRecordBookLabel),
    };
}

RecordStories season_record_stories(std::span<const std::vector<SeasonLeader>, kRecordCategories.size()> leaders,
                                    const RecordHolderLookup& holder) {
    RecordStories stories;
    for (std::size_t c = 0; c < kRecordCategories.size(); ++c) {
        for (const RecordBreak& record : find_record_breaks(leaders[c])) {
            const auto found = holder(record.leader.player_id, record.leader.program_id);
            if (!found) continue;
            // The year's key is created here, so a year without a story has no entry in the map.
            stories[record.leader.year].push_back(record_story(kRecordCategories[c], record, *found));
        }
    }
    return stories;
}

}  // namespace bt::history
