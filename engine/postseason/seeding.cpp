/*
 * Turns RPI values into seeded lists, and seeded lists into groups of teams. Both order_seeds
 * overloads build an ordering and a candidate list and pass them to fill_field, which alone
 * decides who gets in; one overload looks RPI up by program id, the other by index. pair_seeds and
 * the pool functions then work on positions only, so their input must already be in seed or
 * conference order. No state is kept between calls.
 */
#include "engine/postseason/seeding.hpp"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <utility>

#include <fmt/format.h>

#include "engine/core/fatal.hpp"
#include "engine/core/total_order.hpp"

namespace bt {
namespace {

double rpi_of(const RpiMap& rpi, std::int64_t program_id) {
    const auto found = rpi.find(program_id);
    return found == rpi.end() ? 0.0 : found->second;
}

// Higher RPI first, equal RPI by the lower id.
template <typename RpiOf>
bool rpi_before(const RpiOf& rpi_of_id, std::int64_t a, std::int64_t b) {
    // The arguments are swapped so that the higher RPI compares as less: with a at 0.6 and b at
    // 0.5 this compares 0.5 to 0.6 and a goes first. std::strong_order also places NaN and tells
    // -0.0 from 0.0, where a plain < on doubles would not give std::sort a valid ordering if a NaN
    // turned up.
    const auto order = std::strong_order(rpi_of_id(b), rpi_of_id(a));
    if (order != 0) return order < 0;
    return a < b;
}

// The bids (cut to the field), then the best of the other candidates, all in the order `before`.
template <typename Before>
std::vector<std::int64_t> fill_field(std::span<const std::int64_t> automatic_bids, std::vector<std::int64_t> everyone,
                                     const Before& before, std::size_t field_size) {
    std::vector<std::int64_t> field(automatic_bids.begin(), automatic_bids.end());
    // Sorted before the cut, so resize drops the lowest-ranked bids. Repeated bids are not merged
    // here; the list is expected to name each team once.
    std::sort(field.begin(), field.end(), before);
    if (field.size() >= field_size) field.resize(field_size);

    // The best field_size candidates are enough: at most field.size() of them are bids already.
    // `before` is a total order, so these are the same candidates in the same order as a partial sort's.
    const auto best = everyone.begin() + static_cast<std::ptrdiff_t>(std::min(everyone.size(), field_size));
    // Moves the best field_size candidates to the front without ordering the rest, so the next
    // sort touches only those. With 300 candidates and a field of 64, 64 are sorted. When all
    // candidates fit there is nothing to set apart.
    if (best != everyone.end()) std::nth_element(everyone.begin(), best, everyone.end(), before);
    std::sort(everyone.begin(), best, before);
    // With a field of 64 and 30 bids, 34 places are open; even if all 30 bids are among the best
    // 64 candidates, 34 others remain to fill them.
    for (auto id = everyone.begin(); id != best && field.size() < field_size; ++id) {
        if (std::find(field.begin(), field.end(), *id) == field.end()) field.push_back(*id);
    }
    // The added teams stand behind the bids even when their RPI is higher, so a second sort is
    // what makes position equal seed.
    std::sort(field.begin(), field.end(), before);
    return field;
}

// Keeps the order of `positions`, which becomes the seed order of the bracket. There is no range
// check: callers pass only positions below seeds.size().
std::vector<std::int64_t> pick(std::span<const std::int64_t> seeds, std::initializer_list<std::size_t> positions) {
    std::vector<std::int64_t> teams;
    for (const std::size_t p : positions) teams.push_back(seeds[p]);
    return teams;
}

}  // namespace

bool compare_by_rpi(const RpiMap& rpi, std::int64_t a, std::int64_t b) {
    return rpi_before([&](std::int64_t id) { return rpi_of(rpi, id); }, a, b);
}

std::vector<std::int64_t> order_seeds(std::span<const std::int64_t> automatic_bids, const RpiMap& rpi,
                                      std::size_t field_size) {
    const auto before = [&](std::int64_t a, std::int64_t b) {
        return rpi_before([&](std::int64_t id) { return rpi_of(rpi, id); }, a, b);
    };
    // A bid without an RPI entry still gets into the field, ranked as 0, because the bids are
    // taken before the candidates are looked at.
    return fill_field(automatic_bids, collect_record_program_ids(rpi), before, field_size);
}

std::vector<std::int64_t> order_seeds(std::span<const std::int64_t> automatic_bids, std::span<const double> rpi_by_team,
                                      std::size_t field_size) {
    std::vector<std::int64_t> everyone(rpi_by_team.size());
    for (std::size_t i = 0; i < everyone.size(); ++i) everyone[i] = static_cast<std::int64_t>(i);
    // The ordering below indexes `keys` by team number unchecked, so a bid outside the span has to
    // stop here. The candidates are in range by construction.
    for (const std::int64_t team : automatic_bids) {
        if (team < 0 || static_cast<std::size_t>(team) >= rpi_by_team.size()) fatal("index out of range");
    }
    // Each team's RPI as its place in the total order, worked out once: a projection seeds its field a
    // thousand times.
    std::vector<std::int64_t> keys(rpi_by_team.size());
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = total_order_key(rpi_by_team[i]);
    const auto before = [&](std::int64_t a, std::int64_t b) {
        const std::int64_t key_a = keys[static_cast<std::size_t>(a)];
        const std::int64_t key_b = keys[static_cast<std::size_t>(b)];
        // Compares integers only, with no RPI lookup or floating-point work per comparison; the
        // larger key goes first.
        return key_a != key_b ? key_a > key_b : a < b;
    };
    return fill_field(automatic_bids, std::move(everyone), before, field_size);
}

std::vector<StageBracket> pair_seeds(NationalStage stage, std::span<const std::int64_t> seeds) {
    const std::size_t n = seeds.size();
    std::vector<StageBracket> brackets;
    switch (stage) {
    case NationalStage::Regional: {
        const std::size_t g = n / 4;
        for (std::size_t k = 0; k < g; ++k) {
            // With n = 16, g is 4: bracket 0 gets positions 0, 7, 8, 15 and bracket 3 gets 3, 4,
            // 11, 12, one team from each quarter of the list. Fewer than four seeds make no
            // bracket.
            brackets.push_back({BracketFormat::DoubleElim, pick(seeds, {k, 2 * g - 1 - k, 2 * g + k, 4 * g - 1 - k})});
        }
        break;
    }
    case NationalStage::Super:
        // Sixteen seeds pair as 0-15, 1-14 and so on to 7-8. With an odd count the middle seed is
        // in no series: five seeds give 0-4 and 1-3.
        for (std::size_t i = 0; i < n / 2; ++i)
            brackets.push_back({BracketFormat::Series, pick(seeds, {i, n - 1 - i})});
        break;
    case NationalStage::Cws:
        // Must come before the picks, which read up to position 7.
        if (n < kCwsTeams) fatal(fmt::format("the cws needs eight seeds, not {}", n));
        brackets.push_back({BracketFormat::DoubleElim, pick(seeds, {0, 3, 4, 7})});
        brackets.push_back({BracketFormat::DoubleElim, pick(seeds, {1, 2, 5, 6})});
        break;
    }
    return brackets;
}

std::span<const PoolPlaces> conference_tournament_pool_places(std::uint8_t size_class, std::size_t members) {
    // The tables are static because the returned span only points at them and has to outlive the
    // call.
    static constexpr std::array<PoolPlaces, 1> kOnePool{{{0, 1, 2, 3}}};
    static constexpr std::array<PoolPlaces, 2> kTwoPools{{{0, 3, 4, 7}, {1, 2, 5, 6}}};
    // A class above 2 also yields 0 here, so the next condition tests the class separately from
    // the member count.
    const std::size_t needed = size_class == 1 ? 4 : size_class == 2 ? 8 : 0;
    if (size_class > 2 || members < needed) {
        fatal(fmt::format("a class {} conference tournament cannot be made from {} members", size_class, members));
    }
    switch (size_class) {
    case 1: return kOnePool;
    case 2: return kTwoPools;
    // Only class 0 gets here, since larger classes have already ended in fatal.
    default: return {};
    }
}

std::vector<std::vector<std::int64_t>> conference_tournament_pools(std::uint8_t size_class,
                                                                   std::span<const std::int64_t> members) {
    std::vector<std::vector<std::int64_t>> pools;
    // The call has checked the member count against the class, so `members[place]` stays in range:
    // places reach 3 for class 1 and 7 for class 2.
    for (const PoolPlaces& places : conference_tournament_pool_places(size_class, members.size())) {
        std::vector<std::int64_t>& pool = pools.emplace_back();
        for (const std::size_t place : places) pool.push_back(members[place]);
    }
    return pools;
}

}  // namespace bt
