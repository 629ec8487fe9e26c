/*
 * Creates a booster from one random stream, avoiding the surnames and backgrounds of the program's
 * current ones where it can. Each draw moves the stream on, so reordering the steps or adding one
 * changes every later value for the same seed.
 */
#include "engine/finance/booster.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/rounding.hpp"

namespace bt {
namespace {

constexpr std::string_view kStatePlaceholder = "{state}";
constexpr int kNameRedraws = 8;
constexpr std::int32_t kMinEnthusiasm = 40;
constexpr std::int32_t kMaxEnthusiasm = 80;

}  // namespace

std::string booster_background(std::string_view templ, std::string_view state) {
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t at = templ.find(kStatePlaceholder, pos);
        if (at == std::string_view::npos) break;
        out.append(templ.substr(pos, at - pos));
        out.append(state);
        // The search resumes after the placeholder in the template, so inserted state text is
        // never scanned itself.
        pos = at + kStatePlaceholder.size();
    }
    out.append(templ.substr(pos));
    return out;
}

std::int64_t booster_capacity(std::int64_t prestige, double z) {
    const double base = 1500.0 * static_cast<double>(prestige) + 8000.0;
    // Prestige 50 has a base of 83,000; a z of 0 keeps it, and a z of 1 gives about 167,000.
    return round_saturating(base * std::exp(0.7 * z) / 1000.0) * 1000;
}

NewBooster draw_new_booster(const WorldData& world, std::int64_t prestige, std::string_view state,
                            std::span<const FacilityLevel> facilities, std::span<const CurrentBooster> current,
                            Rng& rng) {
    const auto surname_taken = [&](std::string_view last_name) {
        return std::any_of(current.begin(), current.end(),
                           [&](const CurrentBooster& b) { return b.last_name == last_name; });
    };

    NewBooster booster;
    for (int redraws = 0;; ++redraws) {
        booster.first_name = draw_name(world.coach_first_names, rng);
        booster.last_name = draw_name(world.surnames, rng);
        // The ninth pair is kept even if its surname is taken, so the loop ends however few
        // surnames there are.
        if (redraws == kNameRedraws || !surname_taken(booster.last_name)) break;
    }

    std::vector<std::string> lines;
    lines.reserve(kBoosterBackgrounds.size());
    // Filled in before the comparison, because a current booster's background is matched as
    // finished text. The candidates point into this list, so it must not grow once they are
    // collected.
    for (const std::string_view templ : kBoosterBackgrounds) lines.push_back(booster_background(templ, state));
    std::vector<const std::string*> candidates;
    for (const std::string& line : lines) {
        const bool taken =
            std::any_of(current.begin(), current.end(), [&](const CurrentBooster& b) { return b.background == line; });
        if (!taken) candidates.push_back(&line);
    }
    // Refilling with every line keeps the list from being empty, where size() - 1 below would
    // wrap.
    if (candidates.empty()) {
        for (const std::string& line : lines) candidates.push_back(&line);
    }
    const auto pick = rng_gen_range(rng, 0U, static_cast<std::uint32_t>(candidates.size() - 1));
    booster.background = *candidates[pick];

    booster.capacity = booster_capacity(prestige, rng_normal(rng));
    booster.enthusiasm = rng_gen_range(rng, kMinEnthusiasm, kMaxEnthusiasm);
    booster.wish = draw_booster_wish(prestige, facilities, rng);
    return booster;
}

}  // namespace bt
