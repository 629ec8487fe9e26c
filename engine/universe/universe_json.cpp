/*
 * Converts universes, their naming and the meta record to and from JSON. Reading goes through
 * json::read or json::read_text into the Reader specializations at the end, where missing naming
 * texts fall back to the defaults while the other fields are required. Writing builds ordered
 * objects by hand, so the keys come out in the order they are assigned here. The real-world naming
 * comes from an embedded text and supplies the names for upgrading two awards.
 */
#include "engine/universe/universe_json.hpp"

#include "engine/core/fatal.hpp"
#include "engine/data/embedded.hpp"

namespace bt {

Universe deserialize_universe(const json::Json& value) { return json::read<Universe>(value); }
Naming deserialize_naming(const json::Json& value) { return json::read<Naming>(value); }
Meta deserialize_meta(std::string_view text) { return json::read_text<Meta>(text); }

json::OrderedJson serialize_naming(const Naming& naming) {
    json::OrderedJson out = json::OrderedJson::object();
    // naming_text and kNamingKeys share one index order, which pairs each key with its text.
    for (std::size_t i = 0; i < kNamingKeys.size(); ++i) out[std::string(kNamingKeys[i])] = naming_text(naming, i);
    return out;
}

json::OrderedJson serialize_universe(const Universe& universe) {
    json::OrderedJson conferences = json::OrderedJson::array();
    for (const Conference& c : universe.conferences) {
        json::OrderedJson entry;
        entry["abbrev"] = c.abbrev;
        entry["name"] = c.name;
        conferences.push_back(std::move(entry));
    }
    json::OrderedJson programs = json::OrderedJson::array();
    for (const Program& p : universe.programs) {
        json::OrderedJson entry;
        entry["conference"] = p.conference;
        entry["school"] = p.school;
        entry["nickname"] = p.nickname;
        entry["city"] = p.city;
        entry["state"] = p.state;
        entry["lat"] = p.lat;
        entry["lon"] = p.lon;
        entry["prestige"] = p.prestige;
        entry["primary"] = p.primary;
        entry["secondary"] = p.secondary;
        programs.push_back(std::move(entry));
    }
    json::OrderedJson out;
    out["name"] = universe.name;
    out["naming"] = serialize_naming(universe.naming);
    out["conferences"] = std::move(conferences);
    out["programs"] = std::move(programs);
    return out;
}

std::string write_meta_text(const Meta& meta) {
    json::OrderedJson out;
    out["name"] = meta.name;
    out["naming"] = serialize_naming(meta.naming);
    // Non-ASCII text is written as UTF-8 instead of escapes, and invalid bytes become U+FFFD,
    // where the default handler would throw.
    return out.dump(2, ' ', false, json::OrderedJson::error_handler_t::replace) + "\n";
}

json::Json parse_real_world_naming() {
    const json::Json text = json::parse(data::real_world_universe_text());
    const auto it = text.find("naming");
    // A missing member becomes null, not an empty object.
    return it == text.end() ? json::Json(nullptr) : *it;
}

Naming real_world_naming() {
    try {
        // The embedded text is also parsed inside this try, so a syntax error and an unreadable
        // naming both end in fatal.
        return deserialize_naming(parse_real_world_naming());
    } catch (const json::ReadError&) {
        fatal("real naming is valid");
    }
}

// Works on a copy and touches two texts only. An award still reading "Fielding Award" takes the
// real-world name, while one renamed to "Golden Mitt" stays; the match is exact.
Naming upgrade_award_names(Naming naming) {
    const Naming defaults = default_naming();
    const Naming real = real_world_naming();
    if (naming.gold_glove == defaults.gold_glove) naming.gold_glove = real.gold_glove;
    if (naming.silver_slugger == defaults.silver_slugger) naming.silver_slugger = real.silver_slugger;
    return naming;
}

}  // namespace bt

namespace bt::json {
namespace {

std::vector<std::string_view> naming_fields() { return {kNamingKeys.begin(), kNamingKeys.end()}; }

}  // namespace

Naming Reader<Naming>::read(const Json& value) {
    // Of the readers here this one alone passes deny_unknown, so a misspelt key is reported rather
    // than quietly leaving a default in place.
    const StructReader r(value, "Naming", naming_fields(), /*deny_unknown=*/true);
    Naming naming = default_naming();
    for (std::size_t i = 0; i < kNamingKeys.size(); ++i) {
        // A reference into `naming`, so the default text is the fallback and is overwritten in
        // place: {"finals": "Last Four"} changes that one text and keeps twelve defaults.
        std::string& text = naming_text(naming, i);
        text = r.field_or<std::string>(kNamingKeys[i], text);
    }
    return naming;
}

Conference Reader<Conference>::read(const Json& value) {
    const StructReader r(value, "Conference", {"abbrev", "name"});
    Conference c;
    c.abbrev = r.field<std::string>("abbrev");
    c.name = r.field<std::string>("name");
    return c;
}

Program Reader<Program>::read(const Json& value) {
    const StructReader r(
        value, "Program",
        {"conference", "school", "nickname", "city", "state", "lat", "lon", "prestige", "primary", "secondary"});
    Program p;
    p.conference = r.field<std::string>("conference");
    p.school = r.field<std::string>("school");
    p.nickname = r.field<std::string>("nickname");
    p.city = r.field<std::string>("city");
    p.state = r.field<std::string>("state");
    p.lat = r.field<double>("lat");
    p.lon = r.field<double>("lon");
    // This reader checks neither the 0–99 range nor the form of the colours below.
    p.prestige = r.field<std::uint8_t>("prestige");
    p.primary = r.field<std::string>("primary");
    p.secondary = r.field<std::string>("secondary");
    return p;
}

Universe Reader<Universe>::read(const Json& value) {
    const StructReader r(value, "Universe", {"name", "naming", "conferences", "programs"});
    Universe u;
    u.name = r.field<std::string>("name");
    // Optional, so a universe without a naming gets the defaults.
    u.naming = r.field_or<Naming>("naming", default_naming());
    u.conferences = r.field<std::vector<Conference>>("conferences");
    u.programs = r.field<std::vector<Program>>("programs");
    return u;
}

Meta Reader<Meta>::read(const Json& value) {
    const StructReader r(value, "Meta", {"name", "naming"});
    Meta m;
    m.name = r.field<std::string>("name");
    m.naming = r.field_or<Naming>("naming", default_naming());
    return m;
}

}  // namespace bt::json
