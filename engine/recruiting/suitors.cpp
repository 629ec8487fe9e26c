#include "engine/recruiting/suitors.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <utility>

#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"

namespace bt::recruiting {
namespace {

constexpr std::int64_t kKeyPerInterest = 1000;

// A key and a program id packed into one number whose ascending order is the suitor order (key descending,
// then id ascending), for ids below 2^22: the greatest key less the key fits in 42 bits.
constexpr int kIdBits = 22;
constexpr std::int64_t kGreatestKey =
    std::int64_t{std::numeric_limits<std::int32_t>::max()} * kKeyPerInterest + (kKeyPerInterest - 1);

// The tie-break draw's keys folded up to the recruit's id; each program's id is folded last.
std::uint64_t tie_prefix(const RecruitingWorld& world, std::size_t recruit_index) {
    return hash_keys(static_cast<std::uint64_t>(world.seed), tags::kSuitorTieBreak, world.recruits[recruit_index].id);
}

std::int64_t key_with(const RecruitingWorld& world, std::uint64_t tie_keys, std::size_t recruit_index,
                      std::size_t program_index) {
    const std::uint64_t tie = fold_key(tie_keys, static_cast<std::uint64_t>(world.programs[program_index].id)) %
                              static_cast<std::uint64_t>(kKeyPerInterest);
    return std::int64_t{world.interest[recruit_index][program_index]} * kKeyPerInterest +
           static_cast<std::int64_t>(tie);
}

bool packs(std::int64_t program_id) { return program_id >= 0 && program_id < (std::int64_t{1} << kIdBits); }

// Sorts packed suitor keys ascending: a least-significant-digit radix sort by bytes, one stable pass per
// byte in which the keys differ. The keys are distinct (each ends in its program's id), so the order is
// the one any sort gives; this one costs a few passes over the keys instead of a comparison per step.
void sort_packed(std::vector<std::uint64_t>& keys) {
    if (keys.size() < 2) return;
    std::uint64_t any = 0;
    std::uint64_t all = ~std::uint64_t{0};
    for (const std::uint64_t key : keys) any |= key, all &= key;
    const std::uint64_t differ = any ^ all;
    std::vector<std::uint64_t> buffer(keys.size());
    for (int shift = 0; shift < 64; shift += 8) {
        if (((differ >> shift) & 0xFF) == 0) continue;
        std::array<std::uint32_t, 256> count{};
        for (const std::uint64_t key : keys) ++count[(key >> shift) & 0xFF];
        std::uint32_t next = 0;
        for (std::uint32_t& c : count) next += std::exchange(c, next);
        for (const std::uint64_t key : keys) buffer[count[(key >> shift) & 0xFF]++] = key;
        keys.swap(buffer);
    }
}

std::vector<std::int64_t> packed_order(std::vector<std::uint64_t> packed, int id_bits) {
    sort_packed(packed);
    std::vector<std::int64_t> order;
    order.reserve(packed.size());
    const std::uint64_t id_mask = (std::uint64_t{1} << id_bits) - 1;
    for (const std::uint64_t entry : packed) order.push_back(static_cast<std::int64_t>(entry & id_mask));
    return order;
}

}  // namespace

std::int64_t suitor_key(const RecruitingWorld& world, std::size_t recruit_index, std::size_t program_index) {
    return key_with(world, tie_prefix(world, recruit_index), recruit_index, program_index);
}

std::vector<std::int64_t> suitor_keys(const RecruitingWorld& world, std::size_t recruit_index) {
    const std::uint64_t tie_keys = tie_prefix(world, recruit_index);
    std::vector<std::int64_t> keys;
    keys.reserve(world.programs.size());
    for (std::size_t p = 0; p < world.programs.size(); ++p) keys.push_back(key_with(world, tie_keys, recruit_index, p));
    return keys;
}

std::vector<std::int64_t> suitor_order(const RecruitingWorld& world, std::size_t recruit_index) {
    if (const std::optional<SuitorPacking> packing = suitor_packing(world)) {
        return packed_order(packed_suitors(world, *packing, recruit_index), packing->id_bits);
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> keyed;  // (key, program id)
    keyed.reserve(world.programs.size());
    const std::uint64_t tie_keys = tie_prefix(world, recruit_index);
    for (std::size_t p = 0; p < world.programs.size(); ++p) {
        keyed.emplace_back(key_with(world, tie_keys, recruit_index, p), world.programs[p].id);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::int64_t> order;
    order.reserve(keyed.size());
    for (const auto& [key, id] : keyed) order.push_back(id);
    return order;
}

std::optional<SuitorPacking> suitor_packing(const RecruitingWorld& world) {
    SuitorPacking packing;
    packing.ids.reserve(world.programs.size());
    std::uint64_t ids = 0;
    for (const RecruitProgram& program : world.programs) {
        if (!packs(program.id)) return std::nullopt;
        packing.ids.push_back(static_cast<std::uint64_t>(program.id));
        ids |= static_cast<std::uint64_t>(program.id);
    }
    packing.id_bits = std::bit_width(ids);
    return packing;
}

// The keys are packed below the greatest id's bits, counted from the least of them, so that they take
// as few bytes as the spread of the recruit's interest allows.
std::vector<std::uint64_t> packed_suitors(const RecruitingWorld& world, const SuitorPacking& packing,
                                          std::size_t recruit_index) {
    const std::size_t count = packing.ids.size();
    const std::int32_t* interest = world.interest[recruit_index].data();
    const std::uint64_t tie_keys = tie_prefix(world, recruit_index);
    std::vector<std::uint64_t> packed(count);
    std::uint64_t least = std::numeric_limits<std::uint64_t>::max();
    for (std::size_t p = 0; p < count; ++p) {
        // suitor_key, with the program's id read from the packing's list.
        const std::int64_t key =
            std::int64_t{interest[p]} * kKeyPerInterest +
            static_cast<std::int64_t>(fold_key(tie_keys, packing.ids[p]) % static_cast<std::uint64_t>(kKeyPerInterest));
        packed[p] = static_cast<std::uint64_t>(kGreatestKey - key);
        least = std::min(least, packed[p]);
    }
    for (std::size_t p = 0; p < count; ++p) packed[p] = (packed[p] - least) << packing.id_bits | packing.ids[p];
    return packed;
}

std::vector<std::vector<std::uint64_t>> packed_class_suitors(const RecruitingWorld& world,
                                                             const SuitorPacking& packing) {
    std::vector<std::vector<std::uint64_t>> packed;
    packed.reserve(world.recruits.size());
    for (std::size_t r = 0; r < world.recruits.size(); ++r) packed.push_back(packed_suitors(world, packing, r));
    return packed;
}

SuitorStanding packed_standing(std::span<const std::uint64_t> packed, int id_bits, std::size_t program_index) {
    // Above the id bits an entry holds the greatest key less its key (less the recruit's least such
    // value): a smaller part is a greater key. Program order is the order of the entries.
    const std::uint64_t own = packed[program_index] >> id_bits;
    SuitorStanding standing;
    std::optional<std::size_t> nearest_ahead;
    std::uint64_t nearest = 0;
    std::optional<std::size_t> best_behind;
    std::uint64_t best = 0;
    for (std::size_t p = 0; p < packed.size(); ++p) {
        const std::uint64_t part = packed[p] >> id_bits;
        if (part < own) {
            if (!nearest_ahead || part > nearest) nearest_ahead = p, nearest = part;
        } else if (p != program_index && (!best_behind || part <= best)) {
            best_behind = p, best = part;
        }
    }
    standing.rival = nearest_ahead ? nearest_ahead : best_behind;
    return standing;
}

SuitorStanding suitor_standing(const RecruitingWorld& world, std::size_t recruit_index, std::size_t program_index) {
    // A point of interest outweighs any tie-break, so only the programs at the program's own interest
    // and at the nearest interest above and below it can be its rival: their keys are drawn. The first
    // pass, over every program, only compares.
    const std::size_t count = world.programs.size();
    const std::int32_t* interest = world.interest[recruit_index].data();
    const std::int32_t own_interest = interest[program_index];
    // With no level above (below) the program's, `above` (`below`) stays at the greatest (least) value,
    // which then only a program at the program's own level could have.
    std::int32_t above = std::numeric_limits<std::int32_t>::max();
    std::int32_t below = std::numeric_limits<std::int32_t>::min();
    for (std::size_t p = 0; p < count; ++p) {
        const std::int32_t level = interest[p];
        above = std::min(above, level > own_interest ? level : std::numeric_limits<std::int32_t>::max());
        below = std::max(below, level < own_interest ? level : std::numeric_limits<std::int32_t>::min());
    }
    const std::uint64_t tie_keys = tie_prefix(world, recruit_index);
    const std::int64_t own = key_with(world, tie_keys, recruit_index, program_index);
    SuitorStanding standing;
    std::optional<std::size_t> nearest_ahead;
    std::int64_t nearest_key = 0;
    std::optional<std::size_t> best_behind;
    std::int64_t best_key = 0;
    for (std::size_t p = 0; p < count; ++p) {
        const std::int32_t level = interest[p];
        if (!((level == own_interest) | (level == above) | (level == below)) || p == program_index) continue;
        const std::int64_t key = key_with(world, tie_keys, recruit_index, p);
        if (key > own) {
            if (!nearest_ahead || key < nearest_key) nearest_ahead = p, nearest_key = key;
        } else if (!best_behind || key >= best_key) {
            best_behind = p, best_key = key;
        }
    }
    standing.rival = nearest_ahead ? nearest_ahead : best_behind;
    return standing;
}

std::uint64_t suitor_rank(const RecruitingWorld& world, std::size_t recruit_index, std::size_t program_index) {
    const std::vector<std::int32_t>& interest = world.interest[recruit_index];
    const std::int32_t own = interest[program_index];
    std::uint64_t at_or_above = 0;
    for (std::size_t p = 0; p < interest.size(); ++p) at_or_above += p != program_index && interest[p] >= own ? 1 : 0;
    return 1 + at_or_above;
}

}  // namespace bt::recruiting
