/*
 * Converts a booster's wish between its stored key, its value and its display text, and draws new
 * wishes. booster_wish_key and parse_booster_wish are a pair and must change together, or keys
 * already stored stop parsing. draw_booster_wish takes one or two numbers from the caller's
 * generator, so its draws are part of that generator's sequence.
 */
#include "engine/finance/booster_wish.hpp"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace bt {
namespace {

constexpr std::string_view kProjectPrefix = "project";
constexpr std::string_view kWinsPrefix = "wins";
constexpr std::uint8_t kTopLevel = 5;
// The three shares are running upper bounds on one draw, not separate chances: 0.4 for a project,
// 0.15 for the title, 0.2 for the postseason or CWS, and the remaining 0.25 for wins.
constexpr double kProjectShare = 0.4;
constexpr double kTitleShare = 0.55;
constexpr double kPostseasonShare = 0.75;
constexpr std::int64_t kCwsPrestige = 55;
// Reached at prestige 68, where 68 / 4 + 28 = 45.
constexpr std::int64_t kMaxWins = 45;

// An unsigned 32-bit decimal: an optional "+", then one or more digits, nothing else, no overflow.
std::optional<std::uint32_t> parse_count(std::string_view text) {
    // std::from_chars accepts no leading plus, so it is dropped first; the digit check below then
    // refuses a second sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still be too large: 4294967296 is reported as out of range and gives none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string booster_wish_key(const BoosterWish& wish) {
    switch (wish.kind) {
    case BoosterWish::Kind::Project: return fmt::format("{}:{}", kProjectPrefix, to_text(wish.facility));
    case BoosterWish::Kind::ConferenceTitle: return "conference_title";
    case BoosterWish::Kind::Postseason: return "postseason";
    case BoosterWish::Kind::Cws: return "cws";
    case BoosterWish::Kind::Wins: return fmt::format("{}:{}", kWinsPrefix, wish.wins);
    }
    return "postseason";
}

// Accepts slightly more than booster_wish_key writes: "wins:+30" and "wins:30" both give 30 wins.
// A text with a colon never falls through to the plain keys, so "cws:" gives none.
std::optional<BoosterWish> parse_booster_wish(std::string_view text) {
    if (const auto colon = text.find(':'); colon != std::string_view::npos) {
        const std::string_view prefix = text.substr(0, colon);
        const std::string_view rest = text.substr(colon + 1);
        if (prefix == kProjectPrefix) {
            if (const auto kind = from_text<FacilityKind>(rest)) return BoosterWish::project(*kind);
            return std::nullopt;
        }
        if (prefix == kWinsPrefix) {
            if (const auto n = parse_count(rest)) return BoosterWish::win_count(*n);
        }
        return std::nullopt;
    }
    if (text == "conference_title") return BoosterWish::conference_title();
    if (text == "postseason") return BoosterWish::postseason();
    if (text == "cws") return BoosterWish::cws();
    return std::nullopt;
}

std::string booster_wish_text(const BoosterWish& wish, const Naming& naming) {
    switch (wish.kind) {
    case BoosterWish::Kind::Project: return fmt::format("Build: {}", facility_label(wish.facility));
    case BoosterWish::Kind::ConferenceTitle: return "Win the conference";
    case BoosterWish::Kind::Postseason: return fmt::format("Make the {}", naming.playoff);
    case BoosterWish::Kind::Cws: return fmt::format("Reach {}", naming.series_trip);
    case BoosterWish::Kind::Wins: return fmt::format("Win {} games", wish.wins);
    }
    return {};
}

BoosterWish draw_booster_wish(std::int64_t prestige, std::span<const FacilityLevel> facilities, Rng& rng) {
    const double u = rng_uniform(rng);
    if (u < kProjectShare) {
        double total = 0.0;
        for (const auto& [kind, level] : facilities) total += level < kTopLevel ? kTopLevel - level : 0;
        // With every facility at the top level the total is 0 and no second draw is made. The same
        // u then falls through to the title test, which it passes, being below 0.4.
        if (total > 0.0) {
            double r = rng_uniform(rng) * total;
            std::optional<FacilityKind> chosen;
            // Walks the weights until one exceeds what is left of r. Levels 5, 3 and 4 weigh 0, 2
            // and 1; a draw of 0.8 gives r = 2.4, the second facility takes 2 off it, and the
            // third is chosen as 1 > 0.4.
            for (const auto& [kind, level] : facilities) {
                const double weight = level < kTopLevel ? kTopLevel - level : 0;
                if (weight <= 0.0) continue;
                chosen = kind;  // the last one with weight, should the walk run past the end
                if (weight > r) break;
                r -= weight;
            }
            // A total above zero means at least one facility had weight, so chosen is set.
            return BoosterWish::project(*chosen);
        }
    }
    if (u < kTitleShare) return BoosterWish::conference_title();
    if (u < kPostseasonShare) return prestige >= kCwsPrestige ? BoosterWish::cws() : BoosterWish::postseason();
    // A prestige below zero cannot ask for fewer than no wins.
    return BoosterWish::win_count(static_cast<std::uint32_t>(std::clamp<std::int64_t>(prestige / 4 + 28, 0, kMaxWins)));
}

}  // namespace bt
