/*
 * Orders the carousel's entries for display and turns a single entry into JSON. The sort works in
 * place and the writer handles one entry at a time, so the order of a list is its caller's
 * concern.
 */
#include "engine/career/carousel.hpp"

#include <algorithm>
#include <string_view>

namespace bt {

void sort_carousel(std::span<CarouselEntry> entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const CarouselEntry& a, const CarouselEntry& b) {
        if (a.prestige != b.prestige) return a.prestige > b.prestige;
        // std::string_view compares as unsigned bytes, the database's default order of text.
        if (const int c = std::string_view(a.school).compare(b.school); c != 0) return c < 0;
        // Reached only when prestige and school both tie. Coach name then separates entries that
        // share a program.
        if (a.program_id != b.program_id) return a.program_id < b.program_id;
        return std::string_view(a.coach) < std::string_view(b.coach);
    });
}

json::OrderedJson write_carousel_entry(const CarouselEntry& entry) {
    json::OrderedJson out = json::OrderedJson::object();
    out["program_id"] = entry.program_id;
    out["school"] = entry.school;
    out["prestige"] = entry.prestige;
    out["coach"] = entry.coach;
    out["seasons"] = entry.seasons;
    out["departure"] = entry.departure;
    out["yours"] = entry.yours;
    return out;
}

}  // namespace bt
