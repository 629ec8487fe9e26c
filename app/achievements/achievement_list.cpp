/*
 * Joins the fixed catalogue with the stored unlock times and turns the result into JSON for the
 * interface.
 */
#include "app/achievements/achievement_list.hpp"

#include "app/achievements/achievement_catalogue.hpp"
#include "engine/json/write.hpp"

namespace bt {

std::vector<Achievement> achievement_list(const UnlockedMap& unlocked) {
    std::vector<Achievement> list;
    for (const CatalogueEntry& entry : kAchievementCatalogue) {
        // The walk follows the catalogue, so an id that only the map holds does not appear in the
        // list.
        const auto it = unlocked.find(std::string(entry.id));
        list.push_back({std::string(entry.id), std::string(entry.name), std::string(entry.description),
                        it == unlocked.end() ? std::nullopt : std::optional(it->second)});
    }
    return list;
}

json::OrderedJson write_achievement_list(const std::vector<Achievement>& achievements) {
    json::OrderedJson list = json::OrderedJson::array();
    for (const Achievement& a : achievements) {
        // An ordered object keeps the fields in the order they are set below, not sorted by key.
        json::OrderedJson entry = json::OrderedJson::object();
        entry["id"] = a.id;
        entry["name"] = a.name;
        entry["description"] = a.description;
        entry["unlocked"] = json::nullable(a.unlocked);
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace bt
