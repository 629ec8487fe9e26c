#pragma once
// The JSON forms of a universe: the Universe record the interface exchanges, its Conference and
// Program members, the Naming object, and the Meta record of a folder's universe.json.

#include <string>
#include <string_view>

#include "engine/json/read.hpp"
#include "engine/universe/universe.hpp"

namespace bt {

// The content of universe.json: the universe's name and naming.
struct Meta {
    std::string name;
    Naming naming;

    bool operator==(const Meta&) const = default;
};

// The universe name of saves made before universes, which read with the real-world naming.
inline constexpr std::string_view kRealWorldUniverseName = "Real World 2027";

// Readers; each throws json::ReadError with the reader's text.
Universe deserialize_universe(const json::Json& value);
Naming deserialize_naming(const json::Json& value);
// Reads the text of a universe.json; errors end with " at line {} column {}".
Meta deserialize_meta(std::string_view text);

// The Naming object, thirteen keys in order.
json::OrderedJson serialize_naming(const Naming& naming);
// The Universe object: name, naming, conferences (abbrev, name), programs (ten keys).
json::OrderedJson serialize_universe(const Universe& universe);
// The universe.json text: two-space indentation, "name" then "naming", a closing line feed.
std::string write_meta_text(const Meta& meta);

// The "naming" member of the embedded real-world universe.json, as JSON.
json::Json parse_real_world_naming();
// The real-world naming ("NCAA Tournament", "College World Series", ...).
Naming real_world_naming();
// For a universe.json named "Real World 2027": the fielding and hitting awards that still hold the
// default texts take their real-world names.
Naming upgrade_award_names(Naming naming);

}  // namespace bt

namespace bt::json {

template <>
struct Reader<Naming> {
    static Naming read(const Json& value);
};
template <>
struct Reader<Conference> {
    static Conference read(const Json& value);
};
template <>
struct Reader<Program> {
    static Program read(const Json& value);
};
template <>
struct Reader<Universe> {
    static Universe read(const Json& value);
};
template <>
struct Reader<Meta> {
    static Meta read(const Json& value);
};

}  // namespace bt::json
