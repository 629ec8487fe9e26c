/*
 * Turns power ratings, poll ranks and projections into the preview's schedule, schedule-strength
 * rank and conference table. power_map rates the programs once, and the three builders then look
 * powers up through power_or_short_roster, so a program without a rating is treated alike
 * everywhere. The schedule is grouped in a single pass that depends on the order of its games. The
 * table either comes back whole or is replaced by a MissingFact naming the first gap.
 */
#include "engine/preview/preview_schedule.hpp"

#include <algorithm>
#include <compare>
#include <utility>

#include <fmt/format.h>

#include "engine/core/fatal.hpp"
#include "engine/json/write.hpp"
#include "engine/preview/preview_ranks.hpp"
#include "engine/preview/win_probability.hpp"
#include "engine/schedule/calendar.hpp"

namespace bt {
namespace {

constexpr std::string_view kRegularStage = "regular";

const std::string* find_text(const ProgramTexts& texts, std::int64_t program_id) {
    const auto found = texts.find(program_id);
    return found == texts.end() ? nullptr : &found->second;
}

// The program's chance in one game, the home team named first.
double chance_in(const PreviewGame& game, double own, double opponent) {
    // win_probability gives the home side's chance, so an away game takes the complement: a host
    // at 0.58 leaves the program 0.42.
    return game.home ? win_probability(own, opponent) : 1.0 - win_probability(opponent, own);
}

}  // namespace

PowerMap power_map(const ProgramStrengths& strengths) {
    PowerMap powers;
    for (const auto& [program_id, units] : strengths) powers.emplace(program_id, team_power(units));
    return powers;
}

double power_or_short_roster(const PowerMap& powers, std::int64_t program_id) {
    const auto found = powers.find(program_id);
    return found == powers.end() ? team_power(kShortRoster) : found->second;
}

std::optional<std::uint32_t> ranked_poll_rank(const PollRanks& ranks, std::int64_t program_id) {
    const auto found = ranks.find(program_id);
    // The cutoff is inclusive: 25 is returned, while 26 looks the same to the caller as no rank at
    // all.
    if (found == ranks.end() || found->second > kRankedPollCutoff) return std::nullopt;
    return found->second;
}

PreviewSchedule build_preview_schedule(std::span<const PreviewGame> schedule, std::int64_t program_id,
                                       const PowerMap& powers, const PollRanks& poll_ranks) {
    const double own = power_or_short_roster(powers, program_id);
    PreviewSchedule out;
    std::uint32_t kept = 0;
    for (const PreviewGame& game : schedule) {
        // Other stages are skipped before any counting, so one between two regular games does not
        // split their series.
        if (game.stage != kRegularStage) continue;
        ++kept;
        if (game.home) ++out.home_games;

        // Integer division puts days 0 to 6 in week 0 and 7 to 13 in week 1.
        const std::int32_t week = game.day / kDaysPerWeek;
        // Only the last series is compared, so games of one series must be adjacent once other
        // stages are skipped. Opponents A, B, A in one week make three series.
        const bool joins = !out.series.empty() && out.series.back().week == week &&
                           out.series.back().opponent_id == game.opponent_id && out.series.back().home == game.home;
        if (!joins) {
            PreviewSeries series;
            series.week = week;
            series.opponent_id = game.opponent_id;
            series.opponent = game.opponent;
            series.home = game.home;
            series.conference = game.conference;
            series.poll_rank = ranked_poll_rank(poll_ranks, game.opponent_id);
            series.power = power_or_short_roster(powers, game.opponent_id);
            out.series.push_back(std::move(series));
        }

        // Bound only after the possible push_back, which can move the vector's elements.
        PreviewSeries& series = out.series.back();
        series.days.emplace_back(weekday_name(game.day));
        series.expected_wins += chance_in(game, own, series.power);
        // Recomputed with each game as sum over count: three games at 0.6 give 1.8 expected wins
        // and a mean of 0.6.
        series.win_prob = series.expected_wins / static_cast<double>(series.days.size());
        // The record appears with the first game that has both scores, so an unplayed series stays
        // empty rather than 0-0.
        if (game.runs_for && game.runs_against) {
            if (!series.record) series.record = std::array<std::uint32_t, 2>{0, 0};
            ++(*series.record)[*game.runs_for > *game.runs_against ? 0 : 1];
        }
    }
    // The home games are a subset of those kept, so the unsigned subtraction cannot wrap.
    out.away_games = kept - out.home_games;
    out.ranked_series = static_cast<std::uint32_t>(std::count_if(
        out.series.begin(), out.series.end(), [](const PreviewSeries& s) { return s.poll_rank.has_value(); }));
    return out;
}

std::uint32_t schedule_strength_rank(std::span<const GamePairing> pairings, const PowerMap& powers,
                                     std::span<const std::int64_t> program_ids, std::int64_t program_id) {
    struct Opposition {
        double sum = 0.0;
        std::uint32_t games = 0;
    };
    std::map<std::int64_t, Opposition> opposition;
    for (const GamePairing& pairing : pairings) {
        // Each pairing counts for both sides, crediting each with the other's power; a new map
        // entry starts at zero.
        Opposition& home = opposition[pairing.home_id];
        home.sum += power_or_short_roster(powers, pairing.away_id);
        ++home.games;
        Opposition& away = opposition[pairing.away_id];
        away.sum += power_or_short_roster(powers, pairing.home_id);
        ++away.games;
    }
    // Opponents rated 40, 60 and 80 give 180 / 3 = 60.
    const auto strength = [&](std::int64_t id) {
        const auto found = opposition.find(id);
        if (found == opposition.end()) return 0.0;
        return found->second.sum / static_cast<double>(found->second.games == 0 ? 1 : found->second.games);
    };
    std::vector<double> strengths;
    strengths.reserve(program_ids.size());
    for (const std::int64_t id : program_ids) strengths.push_back(strength(id));
    // The program's own entry in the list does not count against it, since it is not above itself.
    return rank_by_margin(strength(program_id), strengths);
}

std::variant<std::vector<ConferenceTableRow>, MissingFact> build_conference_table(
    std::span<const std::int64_t> program_ids, std::string_view conference, const ProgramTexts& conference_of,
    const ProgramTexts& school_of, const PollRanks& poll_ranks, const PowerMap& powers,
    const ProjectionMap& projections) {
    std::vector<ConferenceTableRow> rows;
    for (const std::int64_t id : program_ids) {
        const std::string* abbrev = find_text(conference_of, id);
        // Checked for each program reached, whatever its conference, while the school below is
        // needed only for those that match.
        if (abbrev == nullptr) return MissingFact{fmt::format("program {} has no conference", id)};
        if (*abbrev != conference) continue;
        const std::string* school = find_text(school_of, id);
        if (school == nullptr) return MissingFact{fmt::format("program {} has no school", id)};
        const auto projection = projections.find(id);
        if (projection == projections.end()) fatal(fmt::format("program {} has no projection", id));
        const SeasonProjection& p = projection->second;
        rows.push_back(ConferenceTableRow{id, *school, ranked_poll_rank(poll_ranks, id),
                                          power_or_short_roster(powers, id), p.wins, p.losses, p.conf_wins,
                                          p.conf_losses, p.conf_title, p.field});
    }
    const auto percentage = [](const ConferenceTableRow& row) {
        // The floor of 1.0 avoids 0 / 0 for a program with no conference games: 18 wins and 12
        // losses give 0.6, none at all gives 0.
        return row.conf_wins / std::max(row.conf_wins + row.conf_losses, 1.0);
    };
    // The arguments are swapped to put higher values first. The sort has to be stable: full ties
    // keep input order, which is id order only when program_ids ascends.
    std::stable_sort(rows.begin(), rows.end(), [&](const ConferenceTableRow& a, const ConferenceTableRow& b) {
        const auto by_percentage = std::strong_order(percentage(b), percentage(a));
        if (by_percentage != 0) return by_percentage < 0;
        return std::strong_order(b.power, a.power) < 0;
    });
    return rows;
}

json::OrderedJson write_preview_series(const PreviewSeries& s) {
    json::OrderedJson out = json::OrderedJson::object();
    out["week"] = s.week;
    out["days"] = s.days;
    out["opponent_id"] = s.opponent_id;
    out["opponent"] = s.opponent;
    out["home"] = s.home;
    out["conference"] = s.conference;
    out["poll_rank"] = json::nullable(s.poll_rank);
    out["power"] = s.power;
    out["win_prob"] = s.win_prob;
    out["expected_wins"] = s.expected_wins;
    // An optional pair, wins then losses, so it passes through nullable as poll_rank does.
    out["record"] = json::nullable(s.record);
    return out;
}

json::OrderedJson write_conference_table_row(const ConferenceTableRow& row) {
    json::OrderedJson out = json::OrderedJson::object();
    out["program_id"] = row.program_id;
    out["school"] = row.school;
    out["poll_rank"] = json::nullable(row.poll_rank);
    out["power"] = row.power;
    out["wins"] = row.wins;
    out["losses"] = row.losses;
    out["conf_wins"] = row.conf_wins;
    out["conf_losses"] = row.conf_losses;
    out["conf_title"] = row.conf_title;
    out["field"] = row.field;
    return out;
}

}  // namespace bt
