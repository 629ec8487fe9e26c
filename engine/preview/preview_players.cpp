/*
 * Builds the preview's player lists and turns their rows into JSON. Batting and pitching seasons
 * are first reduced to one SeasonLines map of display text and WAR by player id; the returning
 * share, departed ids, departure rows and lineup and staff cards all read that map. The current
 * roster supplies names and classes and decides who still counts as present. Departure rows need a
 * line for each player passed in, which ids from departed_player_ids over the same map satisfy.
 */
#include "engine/preview/preview_players.hpp"

#include <algorithm>
#include <array>
#include <compare>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/core/enum_json.hpp"
#include "engine/core/fatal.hpp"
#include "engine/history/player_labels.hpp"
#include "engine/json/write.hpp"
#include "engine/stats/stat_text.hpp"
#include "engine/text/number.hpp"

namespace bt {
namespace {

constexpr std::uint32_t kSavesShown = 5;  // from this many saves a pitcher's line names them
constexpr std::string_view kNoClass = "--";
constexpr std::string_view kFreshman = "FR";
constexpr std::string_view kIncoming = "IN";
constexpr std::array<std::string_view, 4> kRotationSlots{"Fri", "Sat", "Sun", "Tue"};

// Scans from the front, so the first row with the id wins. The pointer refers into the caller's
// roster and lasts only as long as that storage; it is null when the id is absent.
const PreviewRosterPlayer* find_player(std::span<const PreviewRosterPlayer> roster, std::int64_t id) {
    const auto found =
        std::find_if(roster.begin(), roster.end(), [&](const PreviewRosterPlayer& p) { return p.id == id; });
    return found == roster.end() ? nullptr : &*found;
}

bool on_roster(std::span<const PreviewRosterPlayer> roster, std::int64_t id) {
    return find_player(roster, id) != nullptr;
}

// A lineup or staff player: named and classed from the roster, with last season's line and WAR, or
// "Freshman" / "Did not play" without one.
PreviewPlayerRow card_player(std::int64_t id, Position position, std::int32_t ovr,
                             std::span<const PreviewRosterPlayer> roster, const SeasonLines& lines) {
    PreviewPlayerRow row;
    row.id = id;
    row.position = position;
    row.ovr = ovr;
    const PreviewRosterPlayer* player = find_player(roster, id);
    row.name = player != nullptr ? player->name : std::string();
    // A player missing from the roster still gets a row, with an empty name and the class "--".
    row.class_label = player != nullptr ? player->class_label : std::string(kNoClass);
    const auto line = lines.find(id);
    if (line != lines.end()) {
        row.line = line->second.line;
        row.war = line->second.war;
    } else {
        // The row's war is left empty here, which keeps a player without a season apart from one
        // whose WAR was 0.0.
        row.line = row.class_label == kFreshman ? "Freshman" : "Did not play";
    }
    return row;
}

}  // namespace

std::string batting_line_text(const BattingLine& line) {
    const std::string average = line.ab == 0 ? format_rate(0, 1) : format_rate(line.h, line.ab);
    return fmt::format("{} \u00b7 {} HR \u00b7 {} RBI", average, line.hr, line.rbi);
}

std::string pitching_line_text(const PitchingLine& line) {
    // No outs means no innings to divide by, so the ERA reads 0.00 whatever earned runs the line
    // holds.
    const std::string era = line.outs == 0 ? text::format_fixed(0.0, 2) : format_era(line.er, line.outs);
    const std::string innings = format_innings(line.outs);
    // Saves take the place of strikeouts: 5 saves end the text with "5 SV", while 4 fall through
    // to the strikeout form.
    if (line.sv >= kSavesShown) return fmt::format("{} ERA \u00b7 {} IP \u00b7 {} SV", era, innings, line.sv);
    return fmt::format("{} ERA \u00b7 {} IP \u00b7 {} SO", era, innings, line.so);
}

SeasonLines last_season_lines(std::span<const BattingSeason> batting, std::span<const PitchingSeason> pitching) {
    SeasonLines lines;
    for (const BattingSeason& b : batting) lines[b.player_id] = SeasonLine{batting_line_text(b.line), b.war};
    // Assignment replaces the whole entry, so a two-way player's batting WAR is dropped, not
    // added: 1.2 batting and 0.8 pitching leaves 0.8. Swapping the loops would keep the batting
    // side instead.
    for (const PitchingSeason& p : pitching) lines[p.player_id] = SeasonLine{pitching_line_text(p.line), p.war};
    return lines;
}

std::optional<double> war_returning(const SeasonLines& lines, std::span<const PreviewRosterPlayer> roster) {
    constexpr double kLeastTotal = 0.5;
    double total = 0.0;
    double returning = 0.0;
    for (const auto& [id, line] : lines) {  // ascending id: a fixed order for the sums
        total += line.war;
        if (on_roster(roster, id)) returning += line.war;
    }
    // The negated test also catches a NaN total, which a plain total <= kLeastTotal would let
    // through to the division.
    if (!(total > kLeastTotal)) return std::nullopt;
    // Negative WAR can push the share outside 0 to 1: 3.0 returning and -1.0 departed gives 3.0 /
    // 2.0 = 1.5, clamped to 1.0.
    return std::clamp(returning / total, 0.0, 1.0);
}

std::vector<std::int64_t> departed_player_ids(const SeasonLines& lines, std::span<const PreviewRosterPlayer> roster) {
    std::vector<std::int64_t> ids;
    for (const auto& [id, line] : lines) {
        if (!on_roster(roster, id)) ids.push_back(id);
    }
    return ids;
}

std::uint32_t returning_count(std::span<const PreviewRosterPlayer> roster) {
    // Classes are excluded rather than listed, so a player labelled "--" counts as returning.
    return static_cast<std::uint32_t>(std::count_if(roster.begin(), roster.end(), [](const PreviewRosterPlayer& p) {
        return p.class_label != kIncoming && p.class_label != kFreshman;
    }));
}

// The lowest 64-bit year is handled apart because year - 1 would overflow a signed integer. The
// missing-line check has to come before the row is built, since the row reads through that
// iterator.
std::vector<PreviewPlayerRow> departure_rows(std::span<const DepartedPlayer> departed, const SeasonLines& lines,
                                             std::int64_t year) {
    std::vector<PreviewPlayerRow> rows;
    for (const DepartedPlayer& player : departed) {
        const auto line = lines.find(player.id);
        if (line == lines.end()) fatal(fmt::format("departed player {} has no line", player.id));
        // The class he had last season; no year before the first has one.
        const std::string_view class_text = year == std::numeric_limits<std::int64_t>::min()
                                                ? kNoClass
                                                : history::class_label(year - 1, player.hs_class);
        rows.push_back(PreviewPlayerRow{player.id, player.name, player.position, std::string(class_text), player.ovr,
                                        line->second.line, line->second.war});
    }
    std::sort(rows.begin(), rows.end(), [](const PreviewPlayerRow& a, const PreviewPlayerRow& b) {
        // Each row was given a WAR above, so both optionals hold a value. strong_order gives a
        // total order even for NaN, which a sort comparator needs, and the id settles equal WAR so
        // the result does not depend on input order.
        const auto by_war = std::strong_order(*b.war, *a.war);
        return by_war != 0 ? by_war < 0 : a.id < b.id;
    });
    return rows;
}

std::vector<NewcomerRow> sort_newcomers(std::vector<NewcomerRow> newcomers) {
    std::sort(newcomers.begin(), newcomers.end(),
              [](const NewcomerRow& a, const NewcomerRow& b) { return a.ovr != b.ovr ? a.ovr > b.ovr : a.id < b.id; });
    return newcomers;
}

std::vector<SlotEntry> preview_lineup(const PreviewLineupSource& view, std::span<const PreviewRosterPlayer> roster,
                                      const SeasonLines& lines) {
    std::vector<SlotEntry> entries;
    for (std::size_t spot = 0; spot < view.order.size(); ++spot) {
        const PreviewLineupSource::Spot& s = view.order[spot];
        const auto hitter =
            std::find_if(view.hitters.begin(), view.hitters.end(),
                         [&](const PreviewLineupSource::Hitter& h) { return h.player_id == s.player_id; });
        std::int32_t ovr = 0;
        if (hitter != view.hitters.end()) {
            // The ratings end at DH, so a position with a higher index reads the DH rating rather
            // than running past the array.
            ovr = hitter->ovr_at[std::min(enum_index(s.position), enum_index(Position::DH))];
        }
        entries.push_back(
            SlotEntry{fmt::format("{}", spot + 1), card_player(s.player_id, s.position, ovr, roster, lines)});
    }
    return entries;
}

std::vector<SlotEntry> preview_staff(const PreviewLineupSource& view, std::span<const PreviewRosterPlayer> roster,
                                     const SeasonLines& lines) {
    // Finds a view pitcher by id, or null; the code below then rates him 0 but still lists him.
    const auto pitcher = [&](std::int64_t id) {
        const auto found = std::find_if(view.pitchers.begin(), view.pitchers.end(),
                                        [&](const PreviewLineupSource::Pitcher& p) { return p.player_id == id; });
        return found == view.pitchers.end() ? nullptr : &*found;
    };
    std::vector<SlotEntry> entries;
    // Stops at the shorter of the two lists: a rotation of five loses its fifth starter, and one
    // of two fills only "Fri" and "Sat".
    for (std::size_t i = 0; i < view.rotation.size() && i < kRotationSlots.size(); ++i) {
        const auto* p = pitcher(view.rotation[i]);
        entries.push_back(SlotEntry{std::string(kRotationSlots[i]),
                                    card_player(view.rotation[i], Position::SP, p ? p->sp : 0, roster, lines)});
    }
    const auto reliever = [&](std::string_view slot, std::int64_t id) {
        const auto* p = pitcher(id);
        entries.push_back(SlotEntry{std::string(slot), card_player(id, Position::RP, p ? p->rp : 0, roster, lines)});
    };
    // Setup goes before closer, and an empty role adds no entry, so the staff holds from 0 to 6
    // rows.
    if (view.setup) reliever("SU", *view.setup);
    if (view.closer) reliever("CL", *view.closer);
    return entries;
}

std::vector<BreakoutRow> breakout_rows(std::span<const DevelopmentGain> gains,
                                       std::span<const PreviewRosterPlayer> roster) {
    std::vector<DevelopmentGain> risers;
    for (const DevelopmentGain& g : gains) {
        if (g.ovr_after > g.ovr_before) risers.push_back(g);
    }
    // Widened to 64 bits before subtracting, since the difference of two 32-bit values can
    // overflow 32 bits.
    const auto gain = [](const DevelopmentGain& g) {
        return static_cast<std::int64_t>(g.ovr_after) - static_cast<std::int64_t>(g.ovr_before);
    };
    std::sort(risers.begin(), risers.end(), [&](const DevelopmentGain& a, const DevelopmentGain& b) {
        return gain(a) != gain(b) ? gain(a) > gain(b) : a.player_id < b.player_id;
    });
    // Cut only after sorting, so the largest gains survive: 2, 7, 4 and 5 become 7, 5 and 4. The
    // size test keeps resize from padding a short list with blank risers.
    if (risers.size() > kBreakouts) risers.resize(kBreakouts);

    std::vector<BreakoutRow> rows;
    for (const DevelopmentGain& g : risers) {
        const PreviewRosterPlayer* player = find_player(roster, g.player_id);
        rows.push_back(BreakoutRow{g.player_id, player != nullptr ? player->name : std::string(),
                                   player != nullptr ? player->position : Position::DH, g.ovr_before, g.ovr_after});
    }
    return rows;
}

json::OrderedJson write_preview_player_row(const PreviewPlayerRow& row) {
    json::OrderedJson out = json::OrderedJson::object();
    out["id"] = row.id;
    out["name"] = row.name;
    write_position_field(out, "position", row.position);
    out["class"] = row.class_label;
    out["ovr"] = row.ovr;
    out["line"] = row.line;
    out["war"] = json::nullable(row.war);
    return out;
}

json::OrderedJson write_newcomer_row(const NewcomerRow& row) {
    json::OrderedJson out = json::OrderedJson::object();
    out["id"] = row.id;
    out["name"] = row.name;
    write_position_field(out, "position", row.position);
    out["ovr"] = row.ovr;
    out["stars"] = json::nullable(row.stars);
    out["potential"] = row.potential;
    return out;
}

json::OrderedJson write_slot_entry(const SlotEntry& entry) {
    json::OrderedJson out = json::OrderedJson::object();
    out["slot"] = entry.slot;
    // Nests the full player row, so a field added to that writer also shows up in the lineup and
    // staff entries.
    out["player"] = write_preview_player_row(entry.player);
    return out;
}

json::OrderedJson write_breakout_row(const BreakoutRow& row) {
    json::OrderedJson out = json::OrderedJson::object();
    out["id"] = row.id;
    out["name"] = row.name;
    write_position_field(out, "position", row.position);
    out["before"] = row.before;
    out["after"] = row.after;
    return out;
}

}  // namespace bt
