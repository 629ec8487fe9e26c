/*
 * Plays the games through running tallies and compares the conference leaders just before the week
 * with those at the end. The opening leaders are captured when the first game of the week turns
 * up, before it is counted, so the games must arrive in day order. A changed leader gives a race
 * note; the streak notes come from the final tallies. Leaders are pointers into the caller's
 * program list, which is not changed meanwhile.
 */
#include "engine/results/week_notes.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <unordered_map>

#include "engine/postseason/season_record.hpp"
#include "engine/schedule/calendar.hpp"

namespace bt {
namespace {

struct Tally {
    SeasonRecord record;
    std::uint32_t streak = 0;
    bool won_in_week = false;
};

// Looked up by id only; never iterated, so its order decides nothing.
using Tallies = std::unordered_map<std::int64_t, Tally>;
using Leaders = std::map<std::int64_t, const NoteProgram*>;  // conference id -> leader

void count(Tally& t, bool won, bool conference, bool in_week) {
    if (won) {
        t.record.w += 1;
        t.record.conf_w += conference ? 1 : 0;
        t.streak += 1;
        if (in_week) t.won_in_week = true;
    } else {
        t.record.l += 1;
        t.record.conf_l += conference ? 1 : 0;
        // A loss ends the streak but leaves won_in_week set; the length test later drops such a
        // program until it has won enough again.
        t.streak = 0;
    }
}

// Every test is strict, so a program equal on all three keys leaves the earlier leader in place.
bool replaces(const NoteProgram& p, const SeasonRecord& pr, const NoteProgram& leader, const SeasonRecord& lr) {
    const double p_conf = win_percentage(pr.conf_w, pr.conf_l);
    const double l_conf = win_percentage(lr.conf_w, lr.conf_l);
    if (p_conf != l_conf) return p_conf > l_conf;
    const double p_all = win_percentage(pr.w, pr.l);
    const double l_all = win_percentage(lr.w, lr.l);
    if (p_all != l_all) return p_all > l_all;
    return p.school < leader.school;
}

Leaders find_conference_leaders(std::span<const NoteProgram> programs, const Tallies& tallies) {
    Leaders leaders;
    for (const NoteProgram& p : programs) {
        const auto t = tallies.find(p.id);
        // A program without a conference decision cannot lead, so early in the season a conference
        // may have no leader.
        if (t == tallies.end() || t->second.record.conf_w + t->second.record.conf_l == 0) continue;
        const auto [slot, inserted] = leaders.try_emplace(p.conference_id, &p);
        // The lookup with at cannot fail, since the leader was found in the tallies before it took
        // the slot.
        if (!inserted && replaces(p, t->second.record, *slot->second, tallies.at(slot->second->id).record)) {
            slot->second = &p;
        }
    }
    return leaders;
}

}  // namespace

std::vector<WeekNote> compose_week_notes(std::span<const NoteProgram> programs,
                                         const std::map<std::int64_t, std::string>& abbrevs,
                                         std::span<const NoteGame> games, std::int32_t week) {
    // Week 3 starts on day 14.
    const std::int32_t first_day = kDaysPerWeek * (week - 1);
    Tallies tallies;
    std::optional<Leaders> opening;
    for (const NoteGame& g : games) {
        const bool in_week = g.day >= first_day;
        if (in_week && !opening) opening = find_conference_leaders(programs, tallies);
        const bool home_won = g.home_runs > g.away_runs;
        count(tallies[g.home_id], home_won, g.conference, in_week);
        count(tallies[g.away_id], g.away_runs > g.home_runs, g.conference, in_week);
    }
    const Leaders closing = find_conference_leaders(programs, tallies);
    // Without a game in the week nothing can have changed, and equal maps yield no race note.
    if (!opening) opening = closing;

    std::vector<WeekNote> notes;
    for (const auto& [conference, leader] : closing) {
        const auto before = opening->find(conference);
        // A conference that had no leader when the week began gets no note for its first one.
        if (before == opening->end() || before->second->id == leader->id) continue;
        const auto abbrev = abbrevs.find(conference);
        notes.push_back(WeekNote{leader->id, leader->school, "Conference race",
                                 fmt::format("{} takes first in the {}", leader->school,
                                             abbrev == abbrevs.end() ? std::string("conference") : abbrev->second)});
    }
    // Sorted before the streak notes are added, so those stay behind.
    std::stable_sort(notes.begin(), notes.end(),
                     [](const WeekNote& a, const WeekNote& b) { return a.school < b.school; });

    struct Streak {
        std::uint32_t length = 0;
        const NoteProgram* program = nullptr;
    };
    std::vector<Streak> streaks;
    for (const NoteProgram& p : programs) {
        const auto t = tallies.find(p.id);
        if (t != tallies.end() && t->second.streak >= kNotableStreak && t->second.won_in_week) {
            streaks.push_back(Streak{t->second.streak, &p});
        }
    }
    // Ids settle equal lengths, so the cut to kStreakNotes below has one outcome.
    std::sort(streaks.begin(), streaks.end(), [](const Streak& a, const Streak& b) {
        if (a.length != b.length) return a.length > b.length;
        return a.program->id < b.program->id;
    });
    if (streaks.size() > kStreakNotes) streaks.resize(kStreakNotes);
    for (const Streak& s : streaks) {
        notes.push_back(WeekNote{s.program->id, s.program->school, "Winning streak",
                                 fmt::format("{} has won {} straight", s.program->school, s.length)});
    }
    return notes;
}

}  // namespace bt
