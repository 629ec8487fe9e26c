/*
 * Derives a program's pennants from its postseason brackets, and orders and writes finished
 * pennants. Tournament wins are marked as they are met, while series results are gathered by year
 * so that one year yields a single mark.
 */
#include "engine/career/pennant.hpp"

#include <algorithm>
#include <map>

#include "engine/json/write.hpp"

namespace bt {

std::vector<PennantMark> bracket_pennants(std::span<const BracketAppearance> brackets) {
    std::vector<PennantMark> marks;
    std::map<std::int64_t, PennantKind> series;  // year -> national or cws
    for (const BracketAppearance& b : brackets) {
        if (b.stage == "conference") {
            if (b.champion && b.decides_title) {
                // Integer division drops the pool digit: bracket number 123 belongs to conference
                // 12.
                marks.push_back(PennantMark{PennantKind::Tournament, b.year, b.number / 10});
            }
        } else if (b.stage == "final" && b.champion) {
            // Plain assignment here and try_emplace below make a won final outrank a mere
            // appearance, whichever bracket of the year comes first.
            series[b.year] = PennantKind::National;
        } else if (b.stage == "cws" || b.stage == "final") {
            series.try_emplace(b.year, PennantKind::Cws);
        }
    }
    for (const auto& [year, kind] : series) marks.push_back(PennantMark{kind, year, std::nullopt});
    return marks;
}

void sort_pennants(std::vector<Pennant>& pennants) {
    std::stable_sort(pennants.begin(), pennants.end(), [](const Pennant& a, const Pennant& b) {
        // Kinds compare by their declaration order in PennantKind, so reordering that enum would
        // reorder the wall.
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.year > b.year;
    });
}

json::OrderedJson write_pennant(const Pennant& pennant) {
    json::OrderedJson out = json::OrderedJson::object();
    out["series_name"] = pennant.series_name;
    out["kind"] = pennant.kind;
    out["year"] = pennant.year;
    out["school"] = pennant.school;
    out["nickname"] = pennant.nickname;
    out["conference"] = json::nullable(pennant.conference);
    out["primary_color"] = json::nullable(pennant.primary_color);
    out["secondary_color"] = json::nullable(pennant.secondary_color);
    return out;
}

}  // namespace bt
