/*
 * Builds the texts of an award card and writes finished cards as JSON. Season figures enter
 * through award_entry_stats, which sends a gold glove with a slot through the fielding functions
 * and everything else through the batting or pitching ones; both paths end in a summary line and
 * six labelled figures. The name, class and face texts are made by separate functions that need no
 * order of calls. The JSON writer computes nothing and takes each text from the entry as it
 * stands. No state is kept between calls.
 */
#include "engine/awards/award_entry.hpp"

#include <fmt/format.h>

#include "engine/core/enum_json.hpp"
#include "engine/json/members.hpp"
#include "engine/json/write.hpp"
#include "engine/stats/stat_text.hpp"
#include "engine/text/number.hpp"

namespace bt {
namespace {

std::string count_text(std::uint64_t value) { return fmt::format("{}", value); }

std::string war_text(double war) { return text::format_fixed(war, 1); }

}  // namespace

std::string_view award_class_label(std::int64_t year, std::int64_t hs_class) {
    std::int64_t seasons_since = 0;
    // Plain signed subtraction would be undefined on overflow, so a pair of years too far apart
    // for 64 bits takes the same "--" as any other unknown class.
    if (__builtin_sub_overflow(year, hs_class, &seasons_since)) return "--";
    // An award year of 2027 with a class of 2025 gives 2, so "SO". The graduation year itself
    // gives 0 and a fifth season gives 5; both show "--".
    switch (seasons_since) {
    case 1: return "FR";
    case 2: return "SO";
    case 3: return "JR";
    case 4: return "SR";
    default: return "--";
    }
}

std::string player_display_name(std::string_view first_name, std::string_view last_name) {
    return fmt::format("{} {}", first_name, last_name);
}

std::string hometown_text(std::string_view hometown, std::string_view home_state) {
    return fmt::format("{}, {}", hometown, home_state);
}

// A change in either text changes the key, so callers must format the name and hometown the same
// way everywhere.
std::string face_key(std::int64_t player_id, std::string_view name, std::string_view hometown) {
    return fmt::format("{}|{}|{}", player_id, name, hometown);
}

std::string format_award_stat_line(bool pitcher, const BattingLine& batting, const PitchingLine& pitching) {
    if (!pitcher) return fmt::format("{}, {} HR, {} RBI", format_rate(batting.h, batting.ab), batting.hr, batting.rbi);
    const std::string era = format_era(pitching.er, pitching.outs);
    // The comparison is strict: 12 saves and 3 wins show the saves, while 2 and 2, or none of
    // either, show the win-loss record.
    if (pitching.sv > pitching.w) return fmt::format("{} SV, {} ERA, {} SO", pitching.sv, era, pitching.so);
    return fmt::format("{}-{}, {} ERA, {} SO", pitching.w, pitching.l, era, pitching.so);
}

ExtraStats build_award_extra_stats(bool pitcher, const BattingLine& batting, const PitchingLine& pitching, double war) {
    if (pitcher) {
        const std::uint64_t outs = pitching.outs;
        // An inning is 3 outs and nine innings are 27, so both rates divide by outs without first
        // rounding to innings. With 180 outs, 50 hits, 10 walks and 60 strikeouts, WHIP is 3 * 60
        // / 180 = 1 and K/9 is 27 * 60 / 180 = 9.
        return {{
            {format_innings(outs), "IP"},
            {format_per_outs(3.0 * (std::uint64_t{pitching.h} + pitching.bb), outs), "WHIP"},
            {format_per_outs(27.0 * pitching.so, outs), "K/9"},
            {count_text(pitching.g), "G"},
            {count_text(pitching.gs), "GS"},
            {count_text(pitching.bb), "BB"},
        }};
    }
    const std::uint64_t on_base = std::uint64_t{batting.h} + batting.bb + batting.hbp;
    // Sacrifice flies count as chances but not as times on base, so they lower OBP. Starting from
    // a 64-bit value keeps the sum from wrapping in a narrower type.
    const std::uint64_t on_base_chances = std::uint64_t{batting.ab} + batting.bb + batting.hbp + batting.sf;
    // Hits already hold one base for every hit, so a double adds one more, a triple two and a home
    // run three: 10 hits with 2 doubles, 1 triple and 3 home runs make 10 + 2 + 2 + 9 = 23.
    const std::uint64_t total_bases =
        std::uint64_t{batting.h} + batting.doubles + 2 * std::uint64_t{batting.triples} + 3 * std::uint64_t{batting.hr};
    return {{
        {format_rate(on_base, on_base_chances), "OBP"},
        {format_rate(total_bases, batting.ab), "SLG"},
        {war_text(war), "WAR"},
        {count_text(batting.g), "G"},
        {count_text(batting.h), "H"},
        {count_text(batting.sb), "SB"},
    }};
}

std::vector<FieldingLine> select_slot_fielding_lines(std::span<const FieldingLine> lines, std::int64_t year,
                                                     std::int64_t program_id, std::string_view slot) {
    std::vector<FieldingLine> out;
    for (const FieldingLine& line : lines) {
        if (line.year == year && line.program_id == program_id && to_text(line.position) == slot) out.push_back(line);
    }
    return out;
}

// Sums the counts first and takes the rate once from the totals, so a line with few chances weighs
// little. An empty span leaves all totals at zero and still gives a full set of texts.
AwardStats build_fielding_extra_stats(std::span<const FieldingLine> lines, double war) {
    double fld = 0.0;
    double oaa = 0.0;
    std::uint64_t g = 0;
    std::uint64_t outs = 0;
    std::uint64_t po = 0;
    std::uint64_t a = 0;
    std::uint64_t e = 0;
    for (const FieldingLine& line : lines) {
        fld += line.fld_above_league;
        oaa += line.oaa_above_league;
        g += line.g;
        outs += line.outs;
        po += line.po;
        a += line.a;
        e += line.e;
    }
    AwardStats stats;
    // Putouts and assists are the chances handled: 200 putouts, 90 assists and 10 errors give 290
    // / 300.
    stats.line = fmt::format("{} Fld, {} OAA, {} FPCT", text::format_signed_fixed(fld, 1),
                             text::format_signed_fixed(oaa, 1), format_rate(po + a, po + a + e));
    stats.extras = {{
        {format_innings(outs), "Inn"},
        {count_text(g), "G"},
        {war_text(war), "WAR"},
        {count_text(po), "PO"},
        {count_text(a), "A"},
        {count_text(e), "E"},
    }};
    return stats;
}

AwardStats award_entry_stats(AwardKind kind, const std::optional<std::string>& slot, Position listed,
                             const BattingLine& batting, const PitchingLine& pitching,
                             std::span<const FieldingLine> player_lines, std::int64_t year, std::int64_t program_id,
                             double war) {
    if (kind == AwardKind::GoldGlove && slot) {
        // The selected lines are a temporary that lives until the call returns, long enough
        // because the result holds only its own strings.
        return build_fielding_extra_stats(select_slot_fielding_lines(player_lines, year, program_id, *slot), war);
    }
    const bool pitcher = is_pitcher(listed);
    return {format_award_stat_line(pitcher, batting, pitching),
            build_award_extra_stats(pitcher, batting, pitching, war)};
}

json::OrderedJson write_award_entries(std::span<const AwardEntry> entries) {
    // One for each member written below; keep it in step when adding a key.
    constexpr std::size_t kMembers = 17;
    json::OrderedJson list = json::array_with_room(entries.size());
    for (const AwardEntry& entry : entries) {
        // The reference points into the list, so each object is completed before the next one is
        // appended.
        json::OrderedJson& out = list.emplace_back(json::object_with_room(kMembers));
        json::append_member(out, "year", entry.year);
        write_award_kind_field(out, entry.kind);
        json::append_member(out, "conference_id", json::nullable(entry.conference_id));
        json::append_member(out, "conference", json::nullable(entry.conference));
        json::append_member(out, "team", entry.team);
        json::append_member(out, "slot", json::nullable(entry.slot));
        json::append_member(out, "player_id", entry.player_id);
        json::append_member(out, "name", entry.name);
        write_position_field(out, "position", entry.position);
        json::append_member(out, "class", entry.class_label);
        json::append_member(out, "program_id", entry.program_id);
        json::append_member(out, "school", entry.school);
        json::append_member(out, "nickname", entry.nickname);
        write_colors_field(out, entry.colors);
        json::append_member(out, "line", entry.line);
        json::append_member(out, "face_key", entry.face_key);
        // Each figure becomes a two-element array with the value before the label, so readers
        // depend on position, not on keys.
        json::OrderedJson extras = json::array_with_room(entry.extra_stats.size());
        for (const StatPair& pair : entry.extra_stats) {
            json::OrderedJson& stat = extras.emplace_back(json::array_with_room(2));
            stat.emplace_back(pair.value);
            stat.emplace_back(pair.label);
        }
        json::append_member(out, "extra_stats", std::move(extras));
    }
    return list;
}

}  // namespace bt
