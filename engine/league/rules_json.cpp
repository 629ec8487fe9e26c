/*
 * Converts the league rules to and from JSON. Writing fixes the key order by the order of
 * assignment, and reading starts from default rules and overwrites only what the input holds.
 */
#include "engine/league/rules_json.hpp"

namespace bt {

json::OrderedJson write_rules(const Rules& rules) {
    json::OrderedJson out = json::OrderedJson::object();
    out["field"] = rules.field;
    out["automatic_bids"] = rules.automatic_bids;
    out["conference_tournaments"] = rules.conference_tournaments;
    out["hosting_standards"] = rules.hosting_standards;
    out["conference_weekends"] = rules.conference_weekends;
    out["midweek_games"] = rules.midweek_games;
    out["coach_firing"] = rules.coach_firing;
    return out;
}

}  // namespace bt

namespace bt::json {
namespace {

// Asking has first leaves the target's default in place when the key is absent. A key that is
// present but null still goes to the reader, so null for a number or boolean is an error.
template <typename T>
void read_into(const StructReader& reader, std::string_view key, T& target) {
    if (reader.has(key)) target = reader.field<T>(key);
}

}  // namespace

Rules Reader<Rules>::read(const Json& value) {
    // This list also sets the array positions: [32, false] sets field and automatic_bids and
    // leaves the other rules at their defaults.
    const StructReader reader(value, "Rules",
                              {"field", "automatic_bids", "conference_tournaments", "hosting_standards",
                               "conference_weekends", "midweek_games", "coach_firing"});
    Rules rules;
    read_into(reader, "field", rules.field);
    read_into(reader, "automatic_bids", rules.automatic_bids);
    read_into(reader, "conference_tournaments", rules.conference_tournaments);
    read_into(reader, "hosting_standards", rules.hosting_standards);
    read_into(reader, "conference_weekends", rules.conference_weekends);
    read_into(reader, "midweek_games", rules.midweek_games);
    read_into(reader, "coach_firing", rules.coach_firing);
    return rules;
}

}  // namespace bt::json
