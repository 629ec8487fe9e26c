/*
 * Writes the preseason ranking of the current year once, from team strengths nudged by prestige.
 * Prestige is read into a map first, joined to the computed strengths by program id, and the
 * sorted entries are stored in one transaction. The order comes from the nudged key, but the
 * stored power is the plain one, so a team can rank above another with higher power.
 */
#include "app/season/season_start.hpp"

#include <algorithm>
#include <compare>
#include <map>
#include <optional>
#include <vector>

#include "app/db/transaction.hpp"
#include "app/game/game_row.hpp"
#include "app/lineup/team_strengths.hpp"
#include "engine/core/rounding.hpp"

namespace bt {
namespace {

constexpr double kPrestigeCentre = 50.0;
constexpr double kPrestigeNudge = 0.04;  // order-key points per point of prestige

struct PreseasonEntry {
    std::int64_t program_id = 0;
    UnitStrengths units;
    double power = 0.0;
    double key = 0.0;
};

// Strengths are stored as whole tenths: 61.5 becomes 615.
std::int64_t tenths(double value) { return round_saturating(value * 10.0); }

}  // namespace

void rank_preseason(db::Connection& connection) {
    const GameRow game = load_game_row(connection);
    if (game.phase != Phase::Preseason) return;
    // Existing rows for the year end the call, so a second call leaves the ranking as first
    // written.
    if (connection.query_value<bool>("SELECT EXISTS (SELECT 1 FROM preseason_rankings WHERE year = ?1)", game.year)) {
        return;
    }

    std::map<std::int64_t, std::optional<std::int64_t>> prestige;
    for (const db::Row& row : connection.query("SELECT id, prestige FROM programs")) {
        const auto [id, value] = row.as<std::int64_t, std::optional<std::int64_t>>();
        prestige[id] = value;
    }

    std::vector<PreseasonEntry> entries;
    for (const auto& [program_id, units] : load_team_strengths(connection, std::nullopt)) {
        const double power = team_power(units);
        const auto found = prestige.find(program_id);
        const std::optional<std::int64_t> p = found == prestige.end() ? std::nullopt : found->second;
        // Prestige 75 adds 1.0 and prestige 30 takes off 0.8. A program without prestige keeps its
        // plain power, the same as one at 50.
        const double key = p ? power + (static_cast<double>(*p) - kPrestigeCentre) * kPrestigeNudge : power;
        entries.push_back(PreseasonEntry{program_id, units, power, key});
    }
    std::sort(entries.begin(), entries.end(), [](const PreseasonEntry& a, const PreseasonEntry& b) {
        // strong_order gives doubles a total order, which std::sort needs even for a NaN key.
        // Equal keys fall to the lower program id, so the result is repeatable.
        const std::strong_ordering order = std::strong_order(b.key, a.key);  // higher key first
        return order != 0 ? order < 0 : a.program_id < b.program_id;
    });

    // All rows go in together, because the check above would take a partly written ranking for a
    // complete one.
    db::Transaction tx(connection);
    std::int64_t rank = 0;
    for (const PreseasonEntry& e : entries) {
        connection.execute(
            "INSERT INTO preseason_rankings (year, program_id, rank, power, lineup, defense, rotation, bullpen) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
            game.year, e.program_id, ++rank, tenths(e.power), tenths(e.units.lineup), tenths(e.units.defense),
            tenths(e.units.rotation), tenths(e.units.bullpen));
    }
    tx.commit();
}

}  // namespace bt
