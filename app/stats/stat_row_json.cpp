/*
 * Turns season stat rows into JSON objects whose keys keep the order of assignment, so the order
 * of the statements below is the output format. A row writer starts with the player's identity,
 * lets a shared function append the counts, then adds the computed values.
 * write_player_season_stats runs the three row writers over their lists and gathers the results in
 * one object.
 */
#include "app/stats/stat_row_json.hpp"

#include "engine/core/enum_json.hpp"

namespace bt {
namespace {

// Fielding rows do not start with this head, because their position comes later, after year and
// program_id.
json::OrderedJson row_head(std::int64_t player_id, const std::string& name, const std::string& position) {
    json::OrderedJson out = json::OrderedJson::object();
    out["player_id"] = player_id;
    out["name"] = name;
    out["position"] = position;
    return out;
}

template <typename Row, typename Write>
json::OrderedJson write_list(const std::vector<Row>& rows, Write write) {
    // Starting from an explicit array makes an empty `rows` come out as [] rather than null.
    json::OrderedJson list = json::OrderedJson::array();
    for (const Row& row : rows) list.push_back(write(row));
    return list;
}

}  // namespace

void write_batting_counts(json::OrderedJson& out, const BattingLine& b) {
    out["g"] = b.g;
    out["pa"] = b.pa;
    out["ab"] = b.ab;
    out["r"] = b.r;
    out["h"] = b.h;
    out["doubles"] = b.doubles;
    out["triples"] = b.triples;
    out["hr"] = b.hr;
    out["rbi"] = b.rbi;
    out["bb"] = b.bb;
    out["so"] = b.so;
    out["hbp"] = b.hbp;
    out["sb"] = b.sb;
    out["cs"] = b.cs;
    out["sf"] = b.sf;
}

void write_pitching_counts(json::OrderedJson& out, const PitchingLine& p) {
    out["g"] = p.g;
    out["gs"] = p.gs;
    out["w"] = p.w;
    out["l"] = p.l;
    out["sv"] = p.sv;
    // Goes out as the plain number of outs, with no conversion to innings: six and two thirds
    // innings appear as 20.
    out["outs"] = p.outs;
    out["h"] = p.h;
    out["r"] = p.r;
    out["er"] = p.er;
    out["bb"] = p.bb;
    out["so"] = p.so;
    out["hr"] = p.hr;
    out["hbp"] = p.hbp;
}

json::OrderedJson write_batting_line(const BattingStatRow& row) {
    json::OrderedJson out = row_head(row.player_id, row.name, row.position);
    write_batting_counts(out, row.line);
    // Added after the counts so that it stays the last key.
    out["war"] = row.war;
    return out;
}

json::OrderedJson write_pitching_line(const PitchingStatRow& row) {
    json::OrderedJson out = row_head(row.player_id, row.name, row.position);
    write_pitching_counts(out, row.line);
    out["fip_base"] = row.fip_base;
    out["war"] = row.war;
    return out;
}

void write_fielding_fields(json::OrderedJson& out, const FieldingLine& f) {
    out["year"] = f.year;
    out["program_id"] = f.program_id;
    // Goes through write_position_field, unlike the position in row_head, which is already text.
    write_position_field(out, "position", f.position);
    out["g"] = f.g;
    out["pa"] = f.pa;
    out["outs"] = f.outs;
    out["po"] = f.po;
    out["a"] = f.a;
    out["e"] = f.e;
    out["oaa"] = f.oaa_above_league;
    out["fld"] = f.fld_above_league;
}

json::OrderedJson write_fielding_row(const FieldingStatRow& row) {
    json::OrderedJson out = json::OrderedJson::object();
    out["player_id"] = row.player_id;
    out["name"] = row.name;
    write_fielding_fields(out, row.line);
    return out;
}

json::OrderedJson write_player_season_stats(const PlayerSeasonStats& stats) {
    json::OrderedJson out = json::OrderedJson::object();
    out["batting"] = write_list(stats.batting, write_batting_line);
    out["pitching"] = write_list(stats.pitching, write_pitching_line);
    out["fielding"] = write_list(stats.fielding, write_fielding_row);
    return out;
}

}  // namespace bt
