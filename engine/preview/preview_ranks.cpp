/*
 * Ranks a program's four units against all programs with strengths and against its own conference,
 * and finds its place among conference rivals in the poll. unit_values fixes the order of the
 * units. preview_units gathers one list of values per unit in that order before ranking, so an
 * index means the same unit in labels, values and last year's figures.
 */
#include "engine/preview/preview_ranks.hpp"

#include <limits>
#include <vector>

#include "engine/core/fatal.hpp"
#include "engine/json/write.hpp"

namespace bt {

std::array<double, 4> unit_values(const UnitStrengths& units) {
    return {units.lineup, units.defense, units.rotation, units.bullpen};
}

std::array<PreviewUnit, 4> preview_units(const ProgramStrengths& strengths,
                                         const std::map<std::int64_t, std::string>& conference_of, std::int64_t program,
                                         std::optional<std::array<double, 4>> last_units) {
    const auto own = strengths.find(program);
    if (own == strengths.end()) fatal("the program has no strengths");
    const auto own_conference = conference_of.find(program);

    std::array<std::vector<double>, 4> national;
    std::array<std::vector<double>, 4> conference;
    for (const auto& [id, units] : strengths) {
        const auto found = conference_of.find(id);
        // A program missing from conference_of has no conference peers: its lists stay empty and
        // each conference rank comes out as 1.
        const bool same = own_conference != conference_of.end() && found != conference_of.end() &&
                          found->second == own_conference->second;
        const std::array<double, 4> values = unit_values(units);
        for (std::size_t u = 0; u < values.size(); ++u) {
            // The program's own value goes in too, which changes nothing because it is not above
            // itself: 0.5 against 0.5, 0.6 and 0.4 ranks 2.
            national[u].push_back(values[u]);
            if (same) conference[u].push_back(values[u]);
        }
    }

    const std::array<double, 4> values = unit_values(own->second);
    std::array<PreviewUnit, 4> out;
    for (std::size_t u = 0; u < out.size(); ++u) {
        out[u].label = kUnitLabels[u];
        out[u].value = values[u];
        out[u].national = rank_by_margin(values[u], national[u]);
        out[u].conference = rank_by_margin(values[u], conference[u]);
        if (last_units) out[u].last = (*last_units)[u];
    }
    return out;
}

std::uint32_t conference_poll_rank(std::span<const PollRow> poll, std::string_view conference,
                                   std::optional<std::uint32_t> own_rank) {
    // With conference rows at 3, 11 and 20, a program at 11 gets 2, and one without a rank gets 4.
    const std::uint32_t own = own_rank.value_or(std::numeric_limits<std::uint32_t>::max());
    std::uint32_t ahead = 0;
    for (const PollRow& row : poll) ahead += row.conference == conference && row.rank < own ? 1 : 0;
    return ahead + 1;
}

json::OrderedJson write_preview_unit(const PreviewUnit& unit) {
    json::OrderedJson out = json::OrderedJson::object();
    out["label"] = unit.label;
    out["value"] = unit.value;
    out["national"] = unit.national;
    out["conference"] = unit.conference;
    out["last"] = json::nullable(unit.last);
    return out;
}

}  // namespace bt
