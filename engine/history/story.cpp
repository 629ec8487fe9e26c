#include "engine/history/story.hpp"

#include <algorithm>
#include <limits>
#include <map>

namespace bt::history {
namespace {

// A program's seasons up to the year, newest first.
using History = std::span<const StorySeason* const>;

// At most three stories of a kind in a year.
constexpr std::size_t kMostStories = 3;

constexpr std::uint32_t kLongShotRank = 26;
constexpr std::int64_t kReturnGap = 8;
constexpr std::int64_t kDroughtGap = 10;
constexpr std::uint32_t kConferenceRun = 3;
constexpr std::uint32_t kStreakRun = 8;
constexpr std::int64_t kRiseGain = 5;
constexpr std::int64_t kRecentSeasons = 5;

bool title(const StorySeason& s) { return s.finish == Finish::Champion; }
bool at_cws(const StorySeason& s) { return s.finish >= Finish::Cws; }
bool in_tournament(const StorySeason& s) { return s.finish >= Finish::Regional; }
bool conference_first(const StorySeason& s) { return s.conf_rank == 1; }

// The seasons before the newest that meet `condition`, walking back one year at a time; a missing
// year, a season that fails the condition or the end of the history ends the walk.
template <typename Condition>
std::uint32_t walk_back(const History& history, Condition condition) {
    std::uint32_t count = 0;
    std::int64_t expected = std::int64_t{history.front()->year} - 1;
    for (std::size_t i = 1; i < history.size(); ++i) {
        const StorySeason& s = *history[i];
        if (s.year != expected || !condition(s)) break;
        ++count;
        --expected;
    }
    return count;
}

// The years between this season and the program's newest earlier one that meets `condition`;
// without one, the years since the league's first season.
template <typename Condition>
std::int64_t gap_since(const History& history, std::int64_t year, std::int64_t earliest, Condition condition) {
    for (std::size_t i = 1; i < history.size(); ++i) {
        if (condition(*history[i])) return year - history[i]->year - 1;
    }
    return year - earliest;
}

std::uint32_t clamp_u32(std::int64_t value) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::uint32_t>::max()));
}

struct Candidate {
    std::int64_t program_id = 0;
    std::int64_t measure = 0;  // the gap or the run
};

// Largest measure first, then the smaller program id; the first three.
std::vector<Candidate> leading(std::vector<Candidate> candidates) {
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.measure != b.measure) return a.measure > b.measure;
        return a.program_id < b.program_id;
    });
    if (candidates.size() > kMostStories) candidates.resize(kMostStories);
    return candidates;
}

}  // namespace

SeasonHistories index_story_seasons(std::span<const StorySeason> seasons) {
    SeasonHistories histories;
    if (!seasons.empty()) {
        histories.earliest =
            std::min_element(seasons.begin(), seasons.end(), [](const StorySeason& a, const StorySeason& b) {
                return a.year < b.year;
            })->year;
    }
    for (const StorySeason& s : seasons) histories.by_program[s.program_id].push_back(&s);
    for (auto& [id, history] : histories.by_program) {
        std::stable_sort(history.begin(), history.end(),
                         [](const StorySeason* a, const StorySeason* b) { return a->year > b->year; });
    }
    return histories;
}

std::vector<Story> detect_history_stories(std::span<const StorySeason> seasons, std::int32_t year) {
    return detect_year_stories(index_story_seasons(seasons), year);
}

YearStories detect_stories_by_year(std::span<const StorySeason> seasons) {
    const SeasonHistories histories = index_story_seasons(seasons);
    YearStories stories;
    for (const StorySeason& s : seasons) stories.try_emplace(s.year);
    for (auto& [year, list] : stories) list = detect_year_stories(histories, static_cast<std::int32_t>(year));
    return stories;
}

bool story_past_complete(std::span<const StorySeason> newest_first) {
    if (newest_first.empty()) return false;
    const StorySeason& season = newest_first.front();
    if (title(season)) return false;
    const std::span<const StorySeason> earlier = newest_first.subspan(1);
    const auto run_broken = [&](auto condition) {
        for (std::size_t i = 0; i < earlier.size(); ++i) {
            const std::int64_t expected = std::int64_t{season.year} - 1 - static_cast<std::int64_t>(i);
            if (earlier[i].year != expected || !condition(earlier[i])) return true;
        }
        return false;
    };
    const auto trip_found = [&](auto condition) { return std::any_of(earlier.begin(), earlier.end(), condition); };
    if (in_tournament(season) ? !trip_found(in_tournament) : !run_broken(in_tournament)) return false;
    if (at_cws(season) && !trip_found(at_cws)) return false;
    return !conference_first(season) || run_broken(conference_first);
}

std::vector<Story> detect_year_stories(const SeasonHistories& histories, std::int32_t year) {
    const std::int64_t y = year;
    const std::int64_t earliest = histories.by_program.empty() ? y : histories.earliest;

    // The year's field, by program id; each with its seasons up to the year.
    struct Entry {
        const StorySeason* season;
        History history;
    };
    std::vector<Entry> field;
    for (const auto& [id, all] : histories.by_program) {
        const auto from =
            std::partition_point(all.begin(), all.end(), [&](const StorySeason* s) { return s->year > year; });
        if (from != all.end() && (*from)->year == year) field.push_back({*from, History(from, all.end())});
    }
    std::vector<Story> stories;
    if (field.empty()) return stories;

    // The national champion.
    for (const Entry& e : field) {
        if (!title(*e.season)) continue;
        story::NationalChampion champion;
        champion.program_id = e.season->program_id;
        for (const StorySeason* s : e.history) {
            if (!title(*s)) continue;
            ++champion.titles;
            if (y - s->year < kRecentSeasons) ++champion.recent;
            if (s != e.season && !champion.previous_title) champion.previous_title = s->year;
        }
        champion.streak = 1 + walk_back(e.history, title);
        stories.emplace_back(champion);
        break;
    }

    // The preseason No. 1: only the first one is looked at.
    for (const Entry& e : field) {
        if (e.season->preseason_rank != 1U) continue;
        const Finish finish = e.season->finish;
        if (finish == Finish::Champion) {
            stories.emplace_back(story::WireToWire{e.season->program_id});
        } else if (finish <= Finish::Regional) {
            stories.emplace_back(story::PreseasonNumberOne{e.season->program_id, finish});
        }
        break;
    }

    // Long shots, the lowest-ranked first.
    std::vector<story::LongShot> long_shots;
    for (const Entry& e : field) {
        const auto rank = e.season->rpi_rank;
        if (rank && *rank >= kLongShotRank && at_cws(*e.season)) {
            long_shots.push_back({e.season->program_id, *rank, e.season->finish});
        }
    }
    std::stable_sort(long_shots.begin(), long_shots.end(), [](const story::LongShot& a, const story::LongShot& b) {
        if (a.rpi_rank != b.rpi_rank) return a.rpi_rank > b.rpi_rank;
        return a.program_id < b.program_id;
    });
    stories.insert(stories.end(), long_shots.begin(), long_shots.end());

    // Returns to the cws stage after long absences.
    std::vector<Candidate> returns;
    for (const Entry& e : field) {
        if (!at_cws(*e.season)) continue;
        const std::int64_t gap = gap_since(e.history, y, earliest, at_cws);
        if (gap >= kReturnGap) returns.push_back({e.season->program_id, gap});
    }
    const std::vector<Candidate> returned = leading(std::move(returns));
    for (const Candidate& c : returned)
        stories.emplace_back(story::ChampionshipReturn{c.program_id, clamp_u32(c.measure)});

    // National tournament droughts ended; a program with a return story this year has none, and no
    // fourth candidate moves up in its place.
    std::vector<Candidate> droughts;
    for (const Entry& e : field) {
        if (!in_tournament(*e.season)) continue;
        const std::int64_t gap = gap_since(e.history, y, earliest, in_tournament);
        if (gap >= kDroughtGap) droughts.push_back({e.season->program_id, gap});
    }
    for (const Candidate& c : leading(std::move(droughts))) {
        const bool has_return = std::any_of(returned.begin(), returned.end(),
                                            [&](const Candidate& r) { return r.program_id == c.program_id; });
        if (!has_return) stories.emplace_back(story::DroughtOver{c.program_id, clamp_u32(c.measure)});
    }

    // Straight first places in the conference.
    std::vector<Candidate> runs;
    for (const Entry& e : field) {
        if (!conference_first(*e.season)) continue;
        const std::uint32_t run = 1 + walk_back(e.history, conference_first);
        if (run >= kConferenceRun) runs.push_back({e.season->program_id, run});
    }
    for (const Candidate& c : leading(std::move(runs))) {
        stories.emplace_back(story::ConferenceRun{c.program_id, clamp_u32(c.measure)});
    }

    // Tournament streaks that ended this year.
    std::vector<Candidate> streaks;
    for (const Entry& e : field) {
        if (in_tournament(*e.season)) continue;
        const std::uint32_t run = walk_back(e.history, in_tournament);
        if (run >= kStreakRun) streaks.push_back({e.season->program_id, run});
    }
    for (const Candidate& c : leading(std::move(streaks))) {
        stories.emplace_back(story::StreakOver{c.program_id, clamp_u32(c.measure)});
    }

    // The best record: the highest winning percentage, then more wins, then the smaller program id
    // (the field is in program id order, so only a strictly better season replaces the choice).
    const StorySeason* best = nullptr;
    double best_pct = 0.0;
    for (const Entry& e : field) {
        const std::uint64_t games = std::uint64_t{e.season->w} + e.season->l;
        if (games == 0) continue;
        const double pct = static_cast<double>(e.season->w) / static_cast<double>(games);
        if (best == nullptr || pct > best_pct || (pct == best_pct && e.season->w > best->w)) {
            best = e.season;
            best_pct = pct;
        }
    }
    if (best != nullptr) stories.emplace_back(story::BestRecord{best->program_id, best->w, best->l});

    // The biggest rise in prestige, of at least five points; the gain is taken wide so that no
    // stored prestige can overflow it.
    const StorySeason* riser = nullptr;
    __int128 best_gain = 0;
    for (const Entry& e : field) {
        const __int128 gain = static_cast<__int128>(e.season->prestige_after) - e.season->prestige_before;
        if (gain < kRiseGain) continue;
        if (riser == nullptr || gain > best_gain) {
            riser = e.season;
            best_gain = gain;
        }
    }
    if (riser != nullptr) {
        stories.emplace_back(story::OnTheRise{riser->program_id, riser->prestige_before, riser->prestige_after});
    }
    return stories;
}

}  // namespace bt::history
