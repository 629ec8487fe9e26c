/*
 * Converts stored tenths to points and writes poll rows as JSON in the order given, without
 * sorting or checking them. The rows are expected to hold points already, as the writer does not
 * call tenths_to_points.
 */
#include "engine/preview/poll.hpp"

#include <utility>

#include "engine/json/write.hpp"

namespace bt {

double tenths_to_points(std::int64_t tenths) { return static_cast<double>(tenths) / 10.0; }

json::OrderedJson write_poll_rows(std::span<const PollRow> rows) {
    json::OrderedJson out = json::OrderedJson::array();
    for (const PollRow& row : rows) {
        json::OrderedJson entry = json::OrderedJson::object();
        entry["rank"] = row.rank;
        entry["program_id"] = row.program_id;
        entry["school"] = row.school;
        entry["conference"] = row.conference;
        entry["prestige"] = row.prestige;
        entry["power"] = row.power;
        entry["units"] = row.units;
        // `last` appears in each entry, as an object or as null, so readers can tell a missing
        // previous season from a 0-0 one.
        if (row.last) {
            json::OrderedJson last = json::OrderedJson::object();
            last["w"] = row.last->w;
            last["l"] = row.last->l;
            last["rpi_rank"] = json::nullable(row.last->rpi_rank);
            last["finish"] = row.last->finish;
            entry["last"] = std::move(last);
        } else {
            entry["last"] = nullptr;
        }
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace bt
