/*
 * Gathers one program's lineup data from the save into a plain LineupView and turns that into
 * JSON. build_lineup_view loads the roster, checks the stored card against it again and falls back
 * to the staff's card when there is none or it no longer passes. The card that results decides the
 * depth chart, the hitters' condition and the rested starters, while the readiness day fixes which
 * recent pitch counts and batting days are loaded. Ratings stay fractional until the entries are
 * filled, where they are rounded for display. write_lineup_view works from the finished view alone
 * and needs no connection.
 */
#include "app/lineup/lineup_view.hpp"

#include <cmath>
#include <map>
#include <span>
#include <variant>

#include "app/error/error.hpp"
#include "app/game/game_row.hpp"
#include "app/game/save_readers.hpp"
#include "app/lineup/cards.hpp"
#include "app/lineup/fatigue_logs.hpp"
#include "app/lineup/rosters.hpp"
#include "app/lineup/view_season_lines.hpp"
#include "engine/core/enum_json.hpp"
#include "engine/core/rounding.hpp"
#include "engine/json/write.hpp"
#include "engine/ratings/ratings.hpp"
#include "engine/sim/game/setup.hpp"
#include "engine/sim/manager/depth.hpp"
#include "engine/sim/manager/lineup.hpp"
#include "engine/sim/manager/staff.hpp"
#include "engine/sim/model_json.hpp"

namespace bt {
namespace {

// The lineup positions in position order, as ovr_at and weekly_starts list them.
constexpr std::array<Position, sim::kLineupSize> kPositionOrder{Position::C,  Position::FirstBase, Position::SecondBase,
                                                                Position::SS, Position::ThirdBase, Position::LF,
                                                                Position::CF, Position::RF,        Position::DH};

// Reads names apart from the roster, keyed by player id. A player missing here is still shown,
// since name_of gives him an empty name.
std::map<std::int64_t, std::string> load_names(db::Connection& connection, std::int64_t program_id) {
    std::map<std::int64_t, std::string> names;
    for (const db::Row& row : connection.query("SELECT id, first_name || ' ' || last_name FROM players "
                                               "WHERE program_id = ?1 AND status = 'rostered'",
                                               program_id)) {
        names.emplace(row.get<std::int64_t>(0), row.get<std::string>(1));
    }
    return names;
}

// Takes the first day that exists: the program's own next game, then the day from load_next_day,
// then the day after the last game with a result. If the last such game was on day 41 this gives
// 42; in a year without results MAX is null and COALESCE gives 0.
std::int32_t readiness_day_of(db::Connection& connection, std::int64_t year, std::optional<std::int32_t> next_game) {
    if (next_game) return *next_game;
    if (const std::optional<std::int32_t> next_day = load_next_day(connection, year)) return *next_day;
    return connection.query_value<std::int32_t>(
        "SELECT COALESCE(MAX(day) + 1, 0) FROM games WHERE year = ?1 AND home_runs IS NOT NULL", year);
}

WeeklyStarts weekly_starts() {
    const sim::CalibrationTable& table = sim::fatigue_calibration();
    WeeklyStarts out{};
    // The calibration rows follow kFillOrder, while the view's rows follow the position's enum
    // index, so each row is moved: if kFillOrder[0] has index 3, table[0] lands in out[3]. The
    // array access is unchecked, so the positions in kFillOrder need indices below kLineupSize.
    for (std::size_t i = 0; i < sim::kLineupSize; ++i) out[enum_index(sim::kFillOrder[i])] = table[i];
    return out;
}

// Copies a player's line out of the map. With empty maps, as for ViewLines::RatingsOnly, it gives
// nullopt, which nullable_json later writes as null.
template <typename Map>
std::optional<json::OrderedJson> line_of(const Map& lines, std::int64_t player_id) {
    const auto it = lines.find(player_id);
    if (it == lines.end()) return std::nullopt;
    return it->second;
}

std::string name_of(const std::map<std::int64_t, std::string>& names, std::int64_t player_id) {
    const auto it = names.find(player_id);
    return it == names.end() ? std::string() : it->second;
}

HitterEntry hitter_entry(const sim::Hitter& hitter, const std::map<std::int64_t, std::string>& names,
                         const ViewSeasonLines& lines) {
    HitterEntry out;
    out.player_id = hitter.id;
    out.name = name_of(names, hitter.id);
    out.listed = hitter.listed;
    out.bats = hitter.bats;
    for (std::size_t i = 0; i < kPositionOrder.size(); ++i) {
        out.ovr_at[i] = round_saturating_i32(sim::fielding_value(hitter, kPositionOrder[i]));
    }
    // One ratings array holds both groups, batting at 0 to 3 and fielding at 4 to 7, so
    // fielding[0] comes from ratings[4] and fielding[3] from ratings[7].
    for (std::size_t i = 0; i < 4; ++i) {
        out.batting[i] = round_saturating_i32(hitter.ratings[i]);
        out.fielding[i] = round_saturating_i32(hitter.ratings[4 + i]);
    }
    out.stats = line_of(lines.batting, hitter.id);
    if (const auto it = lines.fielding.find(hitter.id); it != lines.fielding.end()) out.fielding_stats = it->second;
    out.condition = hitter.condition;
    return out;
}

// The role's weights over his fractional ratings, without the bonus for his listed role.
std::int32_t role_rating(const sim::Pitcher& pitcher, Position role) {
    const std::span<const std::int32_t> weights = ovr_weights(role);
    // The weights are percentages, so the sum is divided by 100, and rounding comes last to keep
    // the fractions. For example, weights of 30 and 70 on ratings of 80.5 and 60 add 2415 and
    // 4200, and 66.15 rounds to 66. The role needs at least kPitchingCount weights, as the span is
    // read unchecked.
    double sum = 0.0;
    for (std::size_t i = 0; i < sim::kPitchingCount; ++i) sum += weights[i] * pitcher.ratings[i];
    return round_saturating_i32(sum / 100);
}

PitcherEntry pitcher_entry(const sim::Pitcher& pitcher, const std::map<std::int64_t, std::string>& names,
                           const ViewSeasonLines& lines) {
    PitcherEntry out;
    out.player_id = pitcher.id;
    out.name = name_of(names, pitcher.id);
    out.listed = pitcher.listed;
    out.sp = role_rating(pitcher, Position::SP);
    out.rp = role_rating(pitcher, Position::RP);
    for (std::size_t i = 0; i < sim::kPitchingCount; ++i) out.pitching[i] = round_saturating_i32(pitcher.ratings[i]);
    // Reads the rounded value, so it must come after the loop that fills out.pitching.
    out.stamina = out.pitching[sim::pitching::kStamina];
    out.stats = line_of(lines.pitching, pitcher.id);
    out.readiness = pitcher.readiness;
    out.start_limit = sim::start_pitch_limit(pitcher);
    out.relief_limit = sim::relief_pitch_limit(pitcher);
    return out;
}

// Compares the two lineups slot by slot, so both must list their slots in the same order. The
// assignments hold indices into roster.hitters, not ids: index 5 planned and index 11 rested in
// one slot gives a Sit with the ids of those two hitters. A hitter who merely changed slots would
// count as sitting in his old one. An empty rested lineup gives no sits.
std::vector<Sit> sits_of(std::span<const sim::Assignment> planned, std::span<const sim::Assignment> rested,
                         const ProgramRoster& roster) {
    std::vector<Sit> out;
    for (std::size_t i = 0; i < planned.size() && i < rested.size(); ++i) {
        if (planned[i].hitter == rested[i].hitter) continue;
        out.push_back(
            Sit{roster.hitters.at(planned[i].hitter).id, roster.hitters.at(rested[i].hitter).id, planned[i].position});
    }
    return out;
}

json::OrderedJson nullable_json(const std::optional<json::OrderedJson>& value) {
    return value ? *value : json::OrderedJson(nullptr);
}

json::OrderedJson write_hitter_entry(const HitterEntry& h) {
    json::OrderedJson out = json::OrderedJson::object();
    out["player_id"] = h.player_id;
    out["name"] = h.name;
    write_position_field(out, "listed", h.listed);
    out["bats"] = to_text(h.bats);
    write_int_array_field(out, "ovr_at", h.ovr_at);
    write_int_array_field(out, "batting", h.batting);
    write_int_array_field(out, "fielding", h.fielding);
    out["stats"] = nullable_json(h.stats);
    out["fielding_stats"] = json::OrderedJson(h.fielding_stats);
    out["condition"] = h.condition;
    return out;
}

json::OrderedJson write_pitcher_entry(const PitcherEntry& p) {
    json::OrderedJson out = json::OrderedJson::object();
    out["player_id"] = p.player_id;
    out["name"] = p.name;
    write_position_field(out, "listed", p.listed);
    out["sp"] = p.sp;
    out["rp"] = p.rp;
    out["stamina"] = p.stamina;
    write_int_array_field(out, "pitching", p.pitching);
    out["stats"] = nullable_json(p.stats);
    out["readiness"] = sim::write_readiness(p.readiness);
    out["start_limit"] = p.start_limit;
    out["relief_limit"] = p.relief_limit;
    return out;
}

}  // namespace

// The simulation functions answer with indices into the roster's vectors, while a card stores
// player ids, so each result is translated here. The roster passed in must be the one the indices
// came from.
Card build_staff_card(const ProgramRoster& roster) {
    Card card;
    const std::vector<sim::Assignment> order = sim::auto_lineup(roster.hitters);
    for (const sim::Assignment& a : order) card.order.push_back(Slot{roster.hitters.at(a.hitter).id, a.position});

    const std::vector<std::size_t> starters = sim::sort_player_indices(roster.pitchers, Position::SP);
    // A roster with fewer pitchers than kRotationSize gets a shorter rotation; without the minimum
    // the copy below would run past the end of starters.
    const std::size_t rotation_size = std::min(starters.size(), sim::kRotationSize);
    // Kept as indices, because the reliever loop compares them with indices from a second sort of
    // the same pitchers.
    std::vector<std::size_t> rotation(starters.begin(), starters.begin() + static_cast<std::ptrdiff_t>(rotation_size));
    for (const std::size_t i : rotation) card.rotation.push_back(roster.pitchers.at(i).id);

    std::vector<std::int64_t> relievers;
    // Walks the pitchers by relief value and skips those already in the rotation, so nobody holds
    // two jobs. With relief order 2, 7, 0, 5 and rotation 0, 1, 2, 3, the pitcher at index 7
    // closes and the one at 5 sets up. If too few are left, closer or setup keeps the card's
    // default.
    for (const std::size_t i : sim::sort_player_indices(roster.pitchers, Position::RP)) {
        if (std::find(rotation.begin(), rotation.end(), i) == rotation.end())
            relievers.push_back(roster.pitchers[i].id);
    }
    if (!relievers.empty()) card.closer = relievers[0];
    if (relievers.size() > 1) card.setup = relievers[1];

    card.depth = depth_entries(sim::default_depth_chart(roster.hitters, order), roster);
    return card;
}

LineupView build_lineup_view(db::Connection& connection, std::int64_t program_id, ViewLines view_lines) {
    const RosterMap rosters = load_rosters(connection, program_id);
    const ProgramRoster* found = find_program_roster(rosters, program_id);
    if (found == nullptr) raise(AppError::fixed("no roster"));
    // Refers into the local rosters map, which therefore has to live until the view is complete.
    const ProgramRoster& roster = *found;
    const std::map<std::int64_t, std::string> names = load_names(connection, program_id);

    LineupView view;
    std::optional<ResolvedCard> resolved;
    const CardMap stored = read_lineup_card_rows(connection, program_id);
    const auto saved = stored.find(program_id);
    if (saved != stored.end()) {
        // A card that was valid when saved can fail against today's roster. It is then ignored,
        // not deleted, and custom becomes false. The check's result ends with this if statement,
        // so the resolved card is copied out.
        if (const CardCheck check = validate_lineup(saved->second, roster);
            const auto* passed = std::get_if<ResolvedCard>(&check)) {
            resolved = *passed;
        }
    }
    view.custom = resolved.has_value();
    view.auto_card = build_staff_card(roster);
    if (resolved) {
        view.card = saved->second;
        // The rest of the card is shown as stored, but its depth chart is replaced by the one
        // validation resolved.
        view.card.depth = depth_entries(resolved->depth, roster);
    } else {
        view.card = view.auto_card;
    }

    const GameRow game = load_game_row(connection);
    const ViewSeasonLines lines = view_lines == ViewLines::WithSeason
                                      ? load_view_season_lines(connection, program_id, game.year)
                                      : ViewSeasonLines{};
    if (const std::optional<GameSlot> next =
            find_game(connection, GameCondition::UsersNextGame, game.year, program_id)) {
        view.next_game_day = next->day;
    }
    view.readiness_day = readiness_day_of(connection, game.year, view.next_game_day);
    // The start of the recent days that count: readiness day 20 loads from day 14. Early in the
    // year it is negative, as day 3 gives -3.
    const std::int32_t since = view.readiness_day - 6;

    const std::vector<sim::Pitcher> pitchers = compute_pitcher_readiness(
        roster.pitchers, load_pitch_counts(connection, game.year, since, program_id), view.readiness_day);
    // A null card pointer stands for the staff's card. Otherwise the pointer refers into resolved,
    // which is still alive here.
    const HitterCondition condition =
        compute_hitter_condition(roster.hitters, load_batting_days(connection, game.year, since, program_id),
                                 view.readiness_day, resolved ? &*resolved : nullptr);
    if (view.next_game_day) {
        // The planned order has to come from the same card the condition was computed with, or the
        // differences would show two cards instead of rest. Without a next game there is nothing
        // to rest for, and sits stays empty.
        const std::vector<sim::Assignment> planned = resolved ? resolved->order : sim::auto_lineup(roster.hitters);
        view.sits = sits_of(planned, condition.lineup, roster);
    }
    view.weekly_starts = weekly_starts();

    // Uses the hitters and pitchers returned by the computations above, not those of the roster,
    // so that the entries carry the computed condition and readiness.
    for (const sim::Hitter& h : condition.hitters) view.hitters.push_back(hitter_entry(h, names, lines));
    for (const sim::Pitcher& p : pitchers) view.pitchers.push_back(pitcher_entry(p, names, lines));
    return view;
}

json::OrderedJson write_lineup_view(const LineupView& view) {
    json::OrderedJson out = json::OrderedJson::object();
    out["custom"] = view.custom;
    out["card"] = write_card(view.card);
    out["auto"] = write_card(view.auto_card);
    json::OrderedJson hitters = json::OrderedJson::array();
    for (const HitterEntry& h : view.hitters) hitters.push_back(write_hitter_entry(h));
    out["hitters"] = std::move(hitters);
    json::OrderedJson pitchers = json::OrderedJson::array();
    for (const PitcherEntry& p : view.pitchers) pitchers.push_back(write_pitcher_entry(p));
    out["pitchers"] = std::move(pitchers);
    out["readiness_day"] = view.readiness_day;
    out["next_game_day"] = json::nullable(view.next_game_day);
    json::OrderedJson sits = json::OrderedJson::array();
    for (const Sit& s : view.sits) {
        json::OrderedJson sit = json::OrderedJson::object();
        sit["player_id"] = s.player_id;
        sit["replaced_by"] = s.replaced_by;
        write_position_field(sit, "position", s.position);
        sits.push_back(std::move(sit));
    }
    out["sits"] = std::move(sits);
    json::OrderedJson weekly = json::OrderedJson::array();
    for (const auto& row : view.weekly_starts) {
        json::OrderedJson values = json::OrderedJson::array();
        // JSON has no form for infinity or NaN, so such a value is written as null and readers
        // must expect null among the numbers.
        for (const double v : row)
            values.push_back(std::isfinite(v) ? json::OrderedJson(v) : json::OrderedJson(nullptr));
        weekly.push_back(std::move(values));
    }
    out["weekly_starts"] = std::move(weekly);
    return out;
}

}  // namespace bt
