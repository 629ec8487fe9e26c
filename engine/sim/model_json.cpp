/*
 * Converts the game's records to JSON and back, with a writer and a reader for each main record.
 * Writers build objects key by key, so the order of the assignments is the order of the keys, and
 * enums go out as text. Larger records are composed from smaller ones: a side holds hitters and
 * pitchers, and a pitcher holds his readiness. Readers follow the same nesting through typed field
 * calls. A change to a record's keys has to be made in its writer and in its reader's key list
 * together, or written data no longer reads back.
 */
#include "engine/sim/model_json.hpp"

#include "engine/core/enum_json.hpp"

namespace bt::sim {

json::OrderedJson write_readiness(const Readiness& readiness) {
    json::OrderedJson out = json::OrderedJson::object();
    out["percent"] = readiness.percent;
    out["pitches_7_days"] = readiness.pitches_7_days;
    out["consecutive_days"] = readiness.consecutive_days;
    out["pitched_today"] = readiness.pitched_today;
    out["start_available"] = readiness.start_available;
    out["relief_available"] = readiness.relief_available;
    out["start_ready_in"] = readiness.start_ready_in;
    out["relief_ready_in"] = readiness.relief_ready_in;
    return out;
}

json::OrderedJson write_hitter(const Hitter& hitter) {
    json::OrderedJson out = json::OrderedJson::object();
    out["id"] = hitter.id;
    out["listed"] = to_text(hitter.listed);
    out["bats"] = to_text(hitter.bats);
    // Ratings go out as a bare array without names, so a rating's place is its meaning: the fourth
    // number is speed, as in hitting::kSpeed. Reordering those indexes would change how stored
    // data reads.
    out["ratings"] = hitter.ratings;
    out["condition"] = hitter.condition;
    return out;
}

json::OrderedJson write_pitcher(const Pitcher& pitcher) {
    json::OrderedJson out = json::OrderedJson::object();
    out["id"] = pitcher.id;
    out["listed"] = to_text(pitcher.listed);
    out["throws"] = to_text(pitcher.throws);
    out["ratings"] = pitcher.ratings;
    out["readiness"] = write_readiness(pitcher.readiness);
    return out;
}

json::OrderedJson write_side(const Side& side) {
    json::OrderedJson lineup = json::OrderedJson::array();
    for (const LineupEntry& entry : side.lineup) {
        // The position is where he plays today and can differ from the `listed` inside the hitter
        // object: a listed shortstop used as designated hitter carries both.
        lineup.push_back(json::OrderedJson::array({write_hitter(entry.hitter), to_text(entry.position)}));
    }
    json::OrderedJson bullpen = json::OrderedJson::array();
    // Array order carries meaning here: the bullpen is in order of preference, so it is written as
    // it stands, never sorted.
    for (const Pitcher& pitcher : side.bullpen) bullpen.push_back(write_pitcher(pitcher));
    json::OrderedJson bench = json::OrderedJson::array();
    for (const Hitter& hitter : side.bench) bench.push_back(write_hitter(hitter));

    json::OrderedJson out = json::OrderedJson::object();
    // The local arrays are not used again, so they are moved in to avoid copying every player's
    // object.
    out["lineup"] = std::move(lineup);
    out["starter"] = write_pitcher(side.starter);
    out["bullpen"] = std::move(bullpen);
    out["bench"] = std::move(bench);
    return out;
}

json::OrderedJson write_play(const Play& play) {
    json::OrderedJson moves = json::OrderedJson::array();
    for (const Move& move : play.moves) {
        json::OrderedJson m = json::OrderedJson::object();
        m["player"] = move.player;
        m["from"] = move.from;
        m["to"] = move.to;
        moves.push_back(std::move(m));
    }
    json::OrderedJson out = json::OrderedJson::object();
    out["inning"] = play.inning;
    out["top"] = play.top;
    out["batter"] = play.batter;
    out["pitcher"] = play.pitcher;
    out["event"] = to_text(play.event);
    out["outs"] = play.outs;
    out["runs"] = play.runs;
    out["bases"] = play.bases;
    out["pitches"] = play.pitches;
    // kNoZone is an in-memory marker and goes out as null, not as its number. Both branches are
    // wrapped in OrderedJson because the conditional operator needs one common type.
    out["zone"] = play.zone == kNoZone ? json::OrderedJson(nullptr) : json::OrderedJson(play.zone);
    out["moves"] = std::move(moves);
    return out;
}

}  // namespace bt::sim

namespace bt::json {

sim::Readiness Reader<sim::Readiness>::read(const Json& value) {
    // The names serve both input forms: they are the keys of an object and, for an array, say
    // which value stands at which place. Their order must therefore match write_readiness.
    const StructReader r(value, "Readiness",
                         {"percent", "pitches_7_days", "consecutive_days", "pitched_today", "start_available",
                          "relief_available", "start_ready_in", "relief_ready_in"});
    sim::Readiness out;
    out.percent = r.field<std::uint8_t>("percent");
    out.pitches_7_days = r.field<std::uint32_t>("pitches_7_days");
    out.consecutive_days = r.field<std::uint8_t>("consecutive_days");
    out.pitched_today = r.field<bool>("pitched_today");
    // The availability flags and day counts are taken as stored, not worked out again from percent
    // or the pitch counts.
    out.start_available = r.field<bool>("start_available");
    out.relief_available = r.field<bool>("relief_available");
    out.start_ready_in = r.field<std::uint8_t>("start_ready_in");
    out.relief_ready_in = r.field<std::uint8_t>("relief_ready_in");
    return out;
}

sim::Hitter Reader<sim::Hitter>::read(const Json& value) {
    const StructReader r(value, "Hitter", {"id", "listed", "bats", "ratings", "condition"});
    sim::Hitter out;
    out.id = r.field<std::int64_t>("id");
    out.listed = r.field<Position>("listed");
    out.bats = r.field<Hand>("bats");
    // The array type fixes the count at kHittingCount, so adding a hitting rating changes the JSON
    // form too.
    out.ratings = r.field<std::array<double, sim::kHittingCount>>("ratings");
    out.condition = r.field<std::uint8_t>("condition");
    return out;
}

sim::Pitcher Reader<sim::Pitcher>::read(const Json& value) {
    const StructReader r(value, "Pitcher", {"id", "listed", "throws", "ratings", "readiness"});
    sim::Pitcher out;
    out.id = r.field<std::int64_t>("id");
    out.listed = r.field<Position>("listed");
    out.throws = r.field<Hand>("throws");
    out.ratings = r.field<std::array<double, sim::kPitchingCount>>("ratings");
    out.readiness = r.field<sim::Readiness>("readiness");
    return out;
}

// A lineup entry is the pair [hitter, position code].
sim::LineupEntry Reader<sim::LineupEntry>::read(const Json& value) {
    // The type and size are settled before the elements are touched. One element is reported as a
    // wrong length, while three give the trailing characters error.
    if (!value.is_array()) invalid_type(value, "a tuple of size 2");
    if (value.size() < 2) invalid_length(value.size(), "a tuple of size 2");
    if (value.size() > 2) throw ReadError("trailing characters");
    // Braced initialisation runs left to right, so when both parts are bad the hitter's error
    // comes first.
    return {Reader<sim::Hitter>::read(value[0]), Reader<Position>::read(value[1])};
}

sim::Side Reader<sim::Side>::read(const Json& value) {
    const StructReader r(value, "Side", {"lineup", "starter", "bullpen", "bench"});
    sim::Side out;
    // Each entry goes through the pair reader above, which in turn reads the hitter and his
    // position, so an error deep in a player stops the whole side.
    out.lineup = r.field<std::vector<sim::LineupEntry>>("lineup");
    out.starter = r.field<sim::Pitcher>("starter");
    out.bullpen = r.field<std::vector<sim::Pitcher>>("bullpen");
    out.bench = r.field<std::vector<sim::Hitter>>("bench");
    return out;
}

sim::Move Reader<sim::Move>::read(const Json& value) {
    const StructReader r(value, "Move", {"player", "from", "to"});
    // The values fill Move by place, so their order here has to follow the order of its members.
    return {r.field<std::int64_t>("player"), r.field<std::uint8_t>("from"), r.field<std::uint8_t>("to")};
}

sim::Play Reader<sim::Play>::read(const Json& value) {
    const StructReader r(
        value, "Play",
        {"inning", "top", "batter", "pitcher", "event", "outs", "runs", "bases", "pitches", "zone", "moves"});
    sim::Play out;
    out.inning = r.field<std::uint8_t>("inning");
    out.top = r.field<bool>("top");
    out.batter = r.field<std::int64_t>("batter");
    out.pitcher = r.field<std::int64_t>("pitcher");
    out.event = r.field<sim::PlayKind>("event");
    out.outs = r.field<std::uint8_t>("outs");
    out.runs = r.field<std::uint8_t>("runs");
    out.bases = r.field<std::uint8_t>("bases");
    out.pitches = r.field<std::uint8_t>("pitches");
    // Zone may be null but not absent. This check keeps the two apart before the next line turns
    // an empty value into kNoZone, the reverse of what write_play does.
    if (!r.has("zone")) missing_field("zone");
    out.zone = r.optional_field<std::uint8_t>("zone").value_or(sim::kNoZone);
    const auto moves = r.field<std::vector<sim::Move>>("moves");
    // Moves has a fixed capacity, so the list is first read into a vector and its size checked
    // before anything is pushed. The 4 in the message is plain text and must be changed along with
    // kCapacity.
    if (moves.size() > sim::Moves::kCapacity) invalid_length(moves.size(), "at most 4 moves");
    for (const sim::Move& m : moves) out.moves.push_back(m);
    return out;
}

}  // namespace bt::json
