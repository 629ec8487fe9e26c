#include "engine/recruiting/interest.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/rounding.hpp"
#include "engine/recruiting/location_points.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"
#include "engine/world/hometown.hpp"

namespace bt::recruiting {
namespace {

constexpr double kStarPrestigeShare = 0.1;
constexpr double kBasePrestigeShare = 0.25;
constexpr double kPlayingTimePoints = 25.0;
constexpr std::uint64_t kFitValues = 11;
constexpr std::uint8_t kFacilityLevelCap = 5;
constexpr std::int32_t kPointsPerFacilityLevel = 3;

// Starters a recruit can be among: four starting pitchers, five relievers, one at any other position.
std::int64_t places_at(Position position) {
    if (position == Position::SP) return 4;
    if (position == Position::RP) return 5;
    return 1;
}

std::int32_t playing_time(const Recruit& recruit, const RecruitProgram& program) {
    const auto& list = program.depth[enum_index(recruit.position)];
    // The list runs from best to worst; a player rated the same as the recruit stands ahead of him.
    const auto ahead = std::upper_bound(list.begin(), list.end(), recruit.ovr, std::greater<>()) - list.begin();
    const std::int64_t slot = ahead + 1;
    const std::int64_t n = slot >= places_at(recruit.position) ? slot - places_at(recruit.position) : 0;
    // 25 / 2^n, rounded once for each n; past 2^64 every value rounds to 0 alike.
    static const std::array<std::int32_t, 65> kPoints = [] {
        std::array<std::int32_t, 65> points{};
        for (std::size_t i = 0; i < points.size(); ++i) {
            points[i] = round_saturating_i32(std::ldexp(kPlayingTimePoints, -static_cast<int>(i)));
        }
        return points;
    }();
    return kPoints[static_cast<std::size_t>(std::min<std::int64_t>(n, 64))];
}

// The fit draw's keys folded up to the recruit's id: a table of many pairs folds each program's id last.
std::uint64_t fit_prefix(std::int64_t seed, const Recruit& recruit) {
    return hash_keys(static_cast<std::uint64_t>(seed), tags::kRecruitFit, recruit.id);
}

}  // namespace

InterestParts interest_parts(std::int64_t seed, const Recruit& recruit, const RecruitProgram& program) {
    InterestParts parts;
    parts.prestige = round_saturating_i32((recruit.stars * kStarPrestigeShare + kBasePrestigeShare) *
                                          static_cast<double>(program.prestige));
    const LocationPoints location =
        location_points(geo_point(recruit.home_lat, recruit.home_lon), geo_point(program.lat, program.lon));
    parts.location = recruit.home_state == program.state ? location.home_state : location.away;
    parts.playing_time = playing_time(recruit, program);
    parts.fit = static_cast<std::int32_t>(fold_key(fit_prefix(seed, recruit), static_cast<std::uint64_t>(program.id)) %
                                          kFitValues);
    parts.facilities = std::min(program.facility_level, kFacilityLevelCap) * kPointsPerFacilityLevel;
    return parts;
}

std::int32_t interest_total(const InterestParts& parts, std::int32_t pitch_gain) {
    std::int32_t total = wrapping_add(parts.prestige, parts.location);
    total = wrapping_add(total, parts.playing_time);
    total = wrapping_add(total, parts.fit);
    total = wrapping_add(total, parts.facilities);
    return wrapping_add(total, pitch_gain);
}

std::vector<std::vector<std::int32_t>> compute_interest_matrix(std::span<const Recruit> recruits,
                                                               std::span<const RecruitProgram> programs,
                                                               std::int64_t seed, const PitchGains& pitch_gains) {
    const CampusTable campuses = campus_table(programs);
    // The parts many pairs share are worked out once each, exactly as interest_parts works them out for
    // one pair. Recruits share hometowns, so the recruits are taken a hometown at a time and its location
    // points at every campus are worked out once, for all of them; the key is the exact bits of the two
    // degrees, so only the very same place is shared.
    using HomeKey = std::pair<std::uint64_t, std::uint64_t>;
    std::vector<std::pair<HomeKey, std::size_t>> by_home;
    by_home.reserve(recruits.size());
    for (std::size_t r = 0; r < recruits.size(); ++r) {
        by_home.emplace_back(HomeKey{std::bit_cast<std::uint64_t>(recruits[r].home_lat),
                                     std::bit_cast<std::uint64_t>(recruits[r].home_lon)},
                             r);
    }
    std::sort(by_home.begin(), by_home.end());
    std::vector<LocationPoints> home_points;
    // Playing time depends on the recruit only through his position and ovr, which many share.
    std::map<std::pair<Position, std::int32_t>, std::vector<std::int32_t>> playing_times;
    // The prestige points of a star count at every program.
    std::map<std::uint8_t, std::vector<std::int32_t>> prestige_points;
    std::vector<std::int32_t> facility_points;
    facility_points.reserve(programs.size());
    for (const RecruitProgram& program : programs) {
        facility_points.push_back(std::min(program.facility_level, kFacilityLevelCap) * kPointsPerFacilityLevel);
    }
    // The programs' states numbered, so a recruit's home state is compared as one number at each program.
    std::map<std::string_view, std::size_t> state_numbers;
    std::vector<std::size_t> program_states;
    program_states.reserve(programs.size());
    for (const RecruitProgram& program : programs) {
        program_states.push_back(state_numbers.try_emplace(program.state, state_numbers.size()).first->second);
    }
    // The programs' ids as the fit draw folds them, side by side.
    std::vector<std::uint64_t> program_ids;
    program_ids.reserve(programs.size());
    for (const RecruitProgram& program : programs) program_ids.push_back(static_cast<std::uint64_t>(program.id));
    std::vector<std::vector<std::int32_t>> interest(recruits.size());
    for (std::size_t i = 0; i < by_home.size(); ++i) {
        const std::size_t r = by_home[i].second;
        const Recruit& recruit = recruits[r];
        if (i == 0 || by_home[i].first != by_home[i - 1].first) {
            home_points = location_row(campuses, recruit.home_lat, recruit.home_lon);
        }
        const auto home_state = state_numbers.find(recruit.home_state);
        const std::size_t home_number = home_state == state_numbers.end() ? state_numbers.size() : home_state->second;
        auto [points, new_points] = playing_times.try_emplace(std::pair{recruit.position, recruit.ovr});
        if (new_points) {
            points->second.reserve(programs.size());
            for (const RecruitProgram& program : programs) points->second.push_back(playing_time(recruit, program));
        }
        auto [prestige, new_prestige] = prestige_points.try_emplace(recruit.stars);
        if (new_prestige) {
            prestige->second.reserve(programs.size());
            for (const RecruitProgram& program : programs) {
                prestige->second.push_back(round_saturating_i32(
                    (recruit.stars * kStarPrestigeShare + kBasePrestigeShare) * static_cast<double>(program.prestige)));
            }
        }
        std::vector<std::int32_t>& entries = interest[r];
        entries.resize(programs.size());
        const std::uint64_t fit_keys = fit_prefix(seed, recruit);
        for (std::size_t p = 0; p < programs.size(); ++p) {
            InterestParts parts;
            parts.prestige = prestige->second[p];
            parts.location = home_number == program_states[p] ? home_points[p].home_state : home_points[p].away;
            parts.playing_time = points->second[p];
            parts.fit = static_cast<std::int32_t>(fold_key(fit_keys, program_ids[p]) % kFitValues);
            parts.facilities = facility_points[p];
            entries[p] = interest_total(parts, 0);
        }
    }
    // Gains are few next to the pairs, so they are added afterwards through id lookups; the sum wraps, so
    // the order of the terms does not matter.
    if (pitch_gains.empty()) return interest;
    std::unordered_map<std::int64_t, std::size_t> recruit_at;
    std::unordered_map<std::int64_t, std::size_t> program_at;
    for (std::size_t r = 0; r < recruits.size(); ++r) recruit_at.emplace(recruits[r].id, r);
    for (std::size_t p = 0; p < programs.size(); ++p) program_at.emplace(programs[p].id, p);
    for (const auto& [pair, gain] : pitch_gains) {
        const auto r = recruit_at.find(pair.first);
        const auto p = program_at.find(pair.second);
        if (r == recruit_at.end() || p == program_at.end()) continue;
        std::int32_t& entry = interest[r->second][p->second];
        entry = wrapping_add(entry, gain);
    }
    return interest;
}

}  // namespace bt::recruiting
