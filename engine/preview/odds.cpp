/*
 * Reduces full projections to three chances per program, joins the current odds with the opening
 * ones, and writes the result as JSON. The steps run from extract_odds, applied to each of the two
 * projection maps, through odds_rows to write_odds_rows.
 */
#include "engine/preview/odds.hpp"

namespace bt {

OddsMap extract_odds(const ProjectionMap& projections) {
    OddsMap odds;
    for (const auto& [program_id, p] : projections) odds.emplace(program_id, OddsLine{p.conf_title, p.field, p.cws});
    return odds;
}

std::vector<OddsRow> odds_rows(const OddsMap& now, const OddsMap& opening) {
    std::vector<OddsRow> rows;
    rows.reserve(now.size());
    for (const auto& [program_id, line] : now) {  // a map walks its ids in ascending order
        const auto found = opening.find(program_id);
        // A program missing from the opening odds keeps an empty optional, which stays distinct
        // from an opening chance of 0.
        rows.push_back(
            OddsRow{program_id, line, found == opening.end() ? std::nullopt : std::optional<OddsLine>(found->second)});
    }
    return rows;
}

json::OrderedJson write_odds_line(const OddsLine& line) {
    json::OrderedJson out = json::OrderedJson::object();
    out["conf_title"] = line.conf_title;
    out["field"] = line.field;
    out["cws"] = line.cws;
    return out;
}

json::OrderedJson write_odds_rows(std::span<const OddsRow> rows) {
    json::OrderedJson out = json::OrderedJson::array();
    for (const OddsRow& row : rows) {
        json::OrderedJson entry = json::OrderedJson::object();
        entry["program_id"] = row.program_id;
        entry["now"] = write_odds_line(row.now);
        // The null is wrapped in OrderedJson so that both branches have one type; the key is
        // written either way.
        entry["opening"] = row.opening ? write_odds_line(*row.opening) : json::OrderedJson(nullptr);
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace bt
