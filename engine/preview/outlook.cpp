/*
 * Builds the outlook from a filled-in preview, one helper per kind of sentence.
 * build_outlook_lines fixes the order and begins with the poll sentence, which is always there;
 * each later sentence is added only when its data exists or passes a threshold. Nothing is looked
 * up elsewhere, so the preview's ranks, units and rows must be set beforehand.
 */
#include "engine/preview/outlook.hpp"

#include <cctype>
#include <cstdint>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/rounding.hpp"
#include "engine/text/number.hpp"
#include "engine/text/ordinal.hpp"

namespace bt {
namespace {

constexpr std::uint32_t kBestUnitShown = 25;     // a best unit this good is named
constexpr std::uint32_t kWorstUnitBeside = 100;  // ... with the worst beside it when that is worse
constexpr std::uint32_t kWorstUnitAlone = 200;   // a worst unit this bad is named alone
constexpr double kDepartureNamed = 1.5;          // WAR of a departure worth naming
constexpr std::int64_t kBreakoutShown = 5;       // a gain of more points is told
// Enough when reached, whereas kBreakoutShown has to be exceeded.
constexpr std::uint32_t kRankedSeriesShown = 4;

std::string unit_name(const PreviewUnit& unit) {
    std::string name(unit.label);
    // std::tolower is undefined for negative values other than EOF, hence the step through
    // unsigned char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string poll_sentence(const SeasonPreview& p) {
    const std::string phrase = p.poll_rank && *p.poll_rank <= kRankedPollCutoff
                                   ? fmt::format("No. {} in the preseason poll", *p.poll_rank)
                                   : std::string("Unranked in the preseason poll");
    return fmt::format("{}, picked {} in the {}.", phrase, text::ordinal_number(p.conf_poll_rank), p.conference);
}

std::optional<std::string> unit_sentence(const SeasonPreview& p) {
    // Needs at least one unit. National ranks count from 1 as the best, so the smaller number is
    // the better unit.
    const PreviewUnit* best = &p.units.front();
    const PreviewUnit* worst = &p.units.front();
    for (const PreviewUnit& unit : p.units) {
        if (unit.national < best->national) best = &unit;
        // On equal ranks >= takes the later unit as worst, while < above keeps the earlier one as
        // best. If all units tie, the two still point to the first and the last.
        if (unit.national >= worst->national) worst = &unit;
    }
    const auto ranks = [](const PreviewUnit& unit) {
        return fmt::format("The {} ranks {} nationally", unit_name(unit), text::ordinal_number(unit.national));
    };
    // Best 12th and worst 140th are told together; best 12th and worst 100th give the best alone.
    if (best->national <= kBestUnitShown) {
        if (worst->national <= kWorstUnitBeside) return ranks(*best) + ".";
        return fmt::format("{}; the {}, {}.", ranks(*best), unit_name(*worst), text::ordinal_number(worst->national));
    }
    // Reached only when no unit is in the top 25. A worst rank of 201 is told, while 200 leaves
    // the outlook without a unit sentence.
    if (worst->national > kWorstUnitAlone) return ranks(*worst) + ".";
    return std::nullopt;
}

std::string war_sentence(const SeasonPreview& p, double share) {
    const std::int64_t percent = round_saturating(share * 100.0);
    // Only the first departure is considered, so the list's order decides who can be named. The
    // emptiness and optional tests come first because front() and the dereference need them.
    if (!p.departures.empty() && p.departures.front().war && *p.departures.front().war >= kDepartureNamed) {
        const PreviewPlayerRow& top = p.departures.front();
        return fmt::format("{}% of last season's WAR returns. {} ({}) does not.", percent, top.name,
                           text::format_fixed(*top.war, 1));
    }
    return fmt::format("{}% of last season's WAR returns.", percent);
}

}  // namespace

std::vector<std::string> build_outlook_lines(const SeasonPreview& p) {
    std::vector<std::string> lines{poll_sentence(p)};
    if (auto units = unit_sentence(p)) lines.push_back(std::move(*units));
    if (p.war_returning) lines.push_back(war_sentence(p, *p.war_returning));
    if (!p.breakouts.empty()) {
        const BreakoutRow& top = p.breakouts.front();
        // Both ratings are widened to signed 64-bit before subtracting, so a drop comes out
        // negative. A gain of 5 stays silent; 6 is told.
        const std::int64_t gain = static_cast<std::int64_t>(top.after) - static_cast<std::int64_t>(top.before);
        if (gain > kBreakoutShown) {
            lines.push_back(fmt::format("{} gained {} points this offseason, to {}.", top.name, gain, top.after));
        }
    }
    if (p.ranked_series >= kRankedSeriesShown) {
        lines.push_back(fmt::format("{} series against ranked teams.", p.ranked_series));
    }
    return lines;
}

}  // namespace bt
