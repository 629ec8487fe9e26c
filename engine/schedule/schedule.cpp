/*
 * Builds a season's games in passes that share one Builder and one random stream. Conference round
 * robins first claim weekends in the last part of the season and mark them busy; the programs left
 * free in each week are then paired by cost. Hosts are chosen afterwards, in week order, as each
 * series becomes three games, and the optional midweek pass reuses the recorded opponents and home
 * counts. Reordering the passes, or changing how often one draws, changes the schedule that
 * follows.
 */
#include "engine/schedule/schedule.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>

#include "engine/schedule/calendar.hpp"
#include "engine/world/hometown.hpp"

namespace bt {
namespace {

using Slot = std::optional<std::size_t>;  // a program position, or a bye

// Costs of a candidate opponent: a random spread, the distance, and penalties for meeting a
// conference rival or an opponent met before.
constexpr double kSpread = 150.0;
// The penalties are in miles: before the spread, an unmet rival 10 miles away costs 2010 and loses
// to a stranger 1500 miles away.
constexpr double kSameConferenceWeekend = 2000.0;
constexpr double kMetBefore = 5000.0;
constexpr double kMidweekDistanceFactor = 1.5;
// Comes on top of kMetBefore, because a weekend opponent is already in the met table: at least
// 15000 in all.
constexpr double kWeekendOpponentMidweek = 10000.0;
constexpr double kSameConferenceMidweek = 500.0;

constexpr std::int32_t kSeriesHomeGames = kWeekendGames;
constexpr std::int32_t kMidweekHomeGames = 1;

// One weekend pairing of positions in the program list; the host is not chosen until play_series.
struct WeekendSeries {
    std::size_t a = 0;
    std::size_t b = 0;
    std::int32_t week = 0;
    bool conference = false;
};

struct Pair {
    std::size_t a = 0;
    std::size_t b = 0;
};

// A symmetric n x n table of flags for unordered pairs of positions. Only looked up, never walked.
class PairSet {
public:
    explicit PairSet(std::size_t n) : n_(n), flags_(n * n, 0) {}
    void add(std::size_t a, std::size_t b) {
        flags_[a * n_ + b] = 1;
        flags_[b * n_ + a] = 1;
    }
    bool contains(std::size_t a, std::size_t b) const { return flags_[a * n_ + b] != 0; }

private:
    std::size_t n_;
    std::vector<std::uint8_t> flags_;
};

struct Builder {
    std::span<const ScheduleProgram> programs;
    // Declared before the tables, since members are initialised in declaration order and their
    // sizes use n.
    std::size_t n = 0;
    std::vector<double> distance;  // n x n miles
    // Set by conference series only; non-conference pairing takes whoever is not busy that week.
    std::vector<std::array<bool, kRegularSeasonWeeks>> busy;
    PairSet met;
    PairSet midweek;
    std::vector<std::array<std::optional<std::size_t>, kRegularSeasonWeeks>> weekend_opponent;
    std::vector<std::int32_t> home_count;

    explicit Builder(std::span<const ScheduleProgram> list)
        : programs(list),
          n(list.size()),
          distance(n * n, 0.0),
          busy(n),
          met(n),
          midweek(n),
          weekend_opponent(n),
          home_count(n, 0) {
        for (std::size_t r = 0; r < n; ++r) {
            for (std::size_t c = 0; c < n; ++c) {
                distance[r * n + c] = distance_miles(list[r].lat, list[r].lon, list[c].lat, list[c].lon);
            }
        }
    }

    double miles(std::size_t a, std::size_t b) const { return distance[a * n + b]; }
    bool same_conference(std::size_t a, std::size_t b) const {
        return programs[a].conference_id == programs[b].conference_id;
    }

    // The smaller home count hosts; on equal counts one uniform: at least 0.5 makes b the host.
    std::size_t pick_host(std::size_t a, std::size_t b, Rng& rng) const {
        // With counts of 3 and 1 the second program hosts and no random number is drawn.
        if (home_count[a] != home_count[b]) return home_count[a] < home_count[b] ? a : b;
        return rng_uniform(rng) >= 0.5 ? b : a;
    }
};

// The circle method over the shuffled members: (k - 1) rounds of pairs (front slot first), byes left
// out. Only the first `rounds` are made.
std::vector<std::vector<Pair>> round_robin(std::vector<Slot> slots, std::size_t rounds) {
    // k must be even and at least 2; the caller adds a bye to an odd list. Slots 0 1 2 3 give 0-3
    // and 1-2, then turn into 0 3 1 2 and give 0-2 and 3-1.
    const std::size_t k = slots.size();
    std::vector<std::vector<Pair>> result;
    for (std::size_t r = 0; r < rounds; ++r) {
        std::vector<Pair> pairs;
        for (std::size_t m = 0; m < k / 2; ++m) {
            const Slot front = slots[m];
            const Slot back = slots[k - 1 - m];
            if (front && back) pairs.push_back(Pair{*front, *back});
        }
        result.push_back(std::move(pairs));
        // The last slot moves to position 1; slot 0 stays.
        std::rotate(slots.begin() + 1, slots.end() - 1, slots.end());
    }
    return result;
}

void schedule_conferences(Builder& builder, std::int32_t weekends, Rng& rng, std::vector<WeekendSeries>& series) {
    // The ordered map fixes the sequence in which conferences draw from the stream, so the same
    // seed gives the same schedule.
    std::map<std::int64_t, std::vector<std::size_t>> groups;  // by ascending conference id
    for (std::size_t p = 0; p < builder.n; ++p) groups[builder.programs[p].conference_id].push_back(p);

    for (auto& [conference_id, members] : groups) {
        rng_shuffle(rng, members);
        std::vector<Slot> slots(members.begin(), members.end());
        // With five members each round has one bye, and that program stays free for a
        // non-conference series.
        if (slots.size() % 2 == 1) slots.push_back(std::nullopt);
        const auto k = static_cast<std::int32_t>(slots.size());
        // A full round robin has k - 1 rounds, so a small conference may play fewer weekends than
        // allowed, and no pair meets twice.
        const std::int32_t played = std::min(weekends, k - 1);
        if (played <= 0) continue;
        const auto rounds = round_robin(std::move(slots), static_cast<std::size_t>(played));
        for (std::int32_t i = 0; i < played; ++i) {
            // Spreads the rounds over the last weekends of the season: 10 weekends and 7 rounds
            // give weeks 4, 5, 6, 8, 9, 11 and 12. Since played never exceeds weekends, no two
            // rounds share a week.
            const std::int32_t week = (kRegularSeasonWeeks - weekends) + i * weekends / played;
            for (const Pair& pair : rounds[static_cast<std::size_t>(i)]) {
                builder.busy[pair.a][static_cast<std::size_t>(week)] = true;
                builder.busy[pair.b][static_cast<std::size_t>(week)] = true;
                builder.met.add(pair.a, pair.b);
                series.push_back(WeekendSeries{pair.a, pair.b, week, true});
            }
        }
    }
}

// Pairs the shuffled list from its end: the last open entry takes the candidate of least cost (one
// uniform per candidate, ties to the earlier entry), and the entry before it fills the gap. With an
// odd count the last entry of the list is left out.
template <typename Cost>
std::vector<Pair> pair_off(std::vector<std::size_t> entries, Rng& rng, Cost cost) {
    std::vector<Pair> pairs;
    std::size_t c = entries.size() - entries.size() % 2;
    while (c > 0) {
        const std::size_t a = entries[c - 1];
        std::size_t chosen = 0;
        double best = 0.0;
        // Every candidate takes a draw, whatever its cost, so the number of draws depends only on
        // the list's length: four entries take 3 + 1.
        for (std::size_t j = 0; j + 1 < c; ++j) {
            const double u = rng_uniform(rng);
            const double value = kSpread * u + cost(a, entries[j]);
            if (j == 0 || value < best) {
                best = value;
                chosen = j;
            }
        }
        pairs.push_back(Pair{a, entries[chosen]});
        // Entry c - 2 moves into the gap before the list shrinks by two; if it was the one chosen,
        // this changes nothing.
        entries[chosen] = entries[c - 2];
        c -= 2;
    }
    return pairs;
}

void schedule_non_conference(Builder& builder, Rng& rng, std::vector<WeekendSeries>& series) {
    for (std::int32_t w = 0; w < kRegularSeasonWeeks; ++w) {
        std::vector<std::size_t> free;
        for (std::size_t p = 0; p < builder.n; ++p) {
            if (!builder.busy[p][static_cast<std::size_t>(w)]) free.push_back(p);
        }
        rng_shuffle(rng, free);
        const auto pairs = pair_off(std::move(free), rng, [&](std::size_t a, std::size_t b) {
            return ((builder.same_conference(a, b) ? kSameConferenceWeekend : 0.0) + builder.miles(a, b)) +
                   (builder.met.contains(a, b) ? kMetBefore : 0.0);
        });
        for (const Pair& pair : pairs) {
            // Recorded once the week is paired, so that a repeat costs more in later weeks.
            builder.met.add(pair.a, pair.b);
            series.push_back(WeekendSeries{pair.a, pair.b, w, false});
        }
    }
}

void play_series(Builder& builder, std::vector<WeekendSeries> series, Rng& rng, std::vector<ScheduledGame>& games) {
    // Week order makes the home counts balance as the season runs, and the stable sort keeps the
    // draws for host ties in a fixed order.
    std::stable_sort(series.begin(), series.end(),
                     [](const WeekendSeries& x, const WeekendSeries& y) { return x.week < y.week; });
    for (const WeekendSeries& s : series) {
        const auto week = static_cast<std::size_t>(s.week);
        builder.weekend_opponent[s.a][week] = s.b;
        builder.weekend_opponent[s.b][week] = s.a;
        const std::size_t host = builder.pick_host(s.a, s.b, rng);
        const std::size_t guest = host == s.a ? s.b : s.a;
        builder.home_count[host] += kSeriesHomeGames;
        for (std::int32_t g = 0; g < kWeekendGames; ++g) {
            games.push_back(ScheduledGame{builder.programs[host].id, builder.programs[guest].id, weekend_day(s.week, g),
                                          s.conference});
        }
    }
}

void schedule_midweek(Builder& builder, Rng& rng, std::vector<ScheduledGame>& games) {
    for (std::int32_t w = 0; w < kRegularSeasonWeeks; ++w) {
        const auto week = static_cast<std::size_t>(w);
        std::vector<std::size_t> all(builder.n);
        for (std::size_t p = 0; p < builder.n; ++p) all[p] = p;
        rng_shuffle(rng, all);
        const auto pairs = pair_off(std::move(all), rng, [&](std::size_t a, std::size_t b) {
            // By now met holds the weekend opponents of the whole season, so a midweek game also
            // counts against a meeting still to come.
            const bool seen = builder.midweek.contains(a, b) || builder.met.contains(a, b);
            return ((kMidweekDistanceFactor * builder.miles(a, b) +
                     (builder.weekend_opponent[a][week] == b ? kWeekendOpponentMidweek : 0.0)) +
                    (seen ? kMetBefore : 0.0)) +
                   (builder.same_conference(a, b) ? kSameConferenceMidweek : 0.0);
        });
        for (const Pair& pair : pairs) {
            builder.midweek.add(pair.a, pair.b);
            const std::size_t host = builder.pick_host(pair.a, pair.b, rng);
            const std::size_t guest = host == pair.a ? pair.b : pair.a;
            builder.home_count[host] += kMidweekHomeGames;
            // The conference flag stays false even when two rivals are paired.
            games.push_back(
                ScheduledGame{builder.programs[host].id, builder.programs[guest].id, midweek_day(w), false});
        }
    }
}

}  // namespace

std::vector<ScheduledGame> build_schedule(std::span<const ScheduleProgram> programs, std::int32_t conference_weekends,
                                          bool midweek_games, Rng& rng) {
    // Keeps the first conference week, 14 - weekends, within the season: a request for 20 becomes
    // 14 and starts at week 0.
    const std::int32_t weekends = std::clamp(conference_weekends, 0, kRegularSeasonWeeks);
    Builder builder(programs);

    std::vector<WeekendSeries> series;
    schedule_conferences(builder, weekends, rng, series);
    schedule_non_conference(builder, rng, series);

    std::vector<ScheduledGame> games;
    play_series(builder, std::move(series), rng, games);
    if (midweek_games && builder.n > 0) schedule_midweek(builder, rng, games);

    // Slots each midweek game between the weekends; games on one day keep the order they were made
    // in.
    std::stable_sort(games.begin(), games.end(),
                     [](const ScheduledGame& x, const ScheduledGame& y) { return x.day < y.day; });
    return games;
}

}  // namespace bt
