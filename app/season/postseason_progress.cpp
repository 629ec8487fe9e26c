/*
 * Drives a year's postseason from stored brackets and games, with no progress marker of its own:
 * what to do next is derived from which brackets exist and which have champions. start_postseason
 * writes the conference pools and hands over to advance_postseason, which repeats postseason_pass
 * until one changes nothing. A pass scores brackets first, then reloads them, then creates at most
 * one kind of new bracket: conference finals, a national stage or the final. New brackets start
 * without games, so it takes the following pass to schedule their first ones.
 */
#include "app/season/postseason_progress.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "app/db/transaction.hpp"
#include "app/error/error.hpp"
#include "app/game/bracket_readers.hpp"
#include "app/game/rules_store.hpp"
#include "app/season/postseason_brackets.hpp"
#include "app/season/postseason_field.hpp"
#include "app/season/postseason_hosts.hpp"
#include "app/season/season_records.hpp"
#include "engine/postseason/seeding.hpp"
#include "engine/postseason/stage_plan.hpp"

namespace bt {
namespace {

constexpr std::string_view kConferenceStage = "conference";
constexpr std::string_view kFinalStage = "final";
constexpr std::size_t kFinalTeams = 2;

// The pointer refers into the caller's brackets and is valid only as long as they are; null when
// no bracket matches.
const Bracket* find_bracket(std::span<const Bracket> brackets, std::string_view stage, std::int64_t number) {
    const auto found = std::find_if(brackets.begin(), brackets.end(),
                                    [&](const Bracket& b) { return b.stage == stage && b.number == number; });
    return found == brackets.end() ? nullptr : &*found;
}

std::vector<const Bracket*> brackets_of_stage(std::span<const Bracket> brackets, std::string_view stage) {
    std::vector<const Bracket*> found;
    for (const Bracket& b : brackets) {
        if (b.stage == stage) found.push_back(&b);
    }
    return found;
}

// Step 1: every undecided bracket gets its champion or its next games, or waits.
bool score_brackets(db::Connection& connection, std::int64_t year) {
    bool changed = false;
    for (const Bracket& bracket : load_year_brackets(connection, year)) {
        if (bracket.champion_id) continue;
        const std::vector<std::int64_t> seeds = load_bracket_team_ids(connection, bracket.id);
        const std::vector<BracketGame> games = load_bracket_games(connection, bracket.id);
        // Stored games are checked against the format and seeds before bracket_next_games works
        // from them, so a contradictory bracket stops the pass instead of producing further games.
        if (const auto problem = bracket_problem(bracket.format, seeds, games)) {
            raise(AppError::damaged(fmt::format("bracket {}: {}", bracket.id, *problem)));
        }
        const NextStep step = bracket_next_games(bracket.format, seeds, games);
        if (const auto* champion = std::get_if<NextStep::Champion>(&step.value)) {
            record_bracket_champion(connection, bracket.id, champion->program_id);
            changed = true;
        } else if (const auto* next = std::get_if<NextStep::Games>(&step.value)) {
            schedule_bracket_games(connection, year, bracket, next->pairings);
            // An empty list of pairings wrote nothing and must not count as a change, or
            // advance_postseason would keep making passes without end.
            changed = changed || !next->pairings.empty();
        }
    }
    return changed;
}

// Step 3: a single-game final for every conference whose two pools are decided.
bool create_conference_finals(db::Connection& connection, std::int64_t year, std::span<const Bracket> brackets,
                              std::int32_t last_day) {
    bool created = false;
    for (const Bracket& pool1 : brackets) {
        // Starting from pool 1 alone visits a conference once. For conference 3 that is bracket
        // 31, its partner is 32 and the final becomes 30.
        if (pool1.stage != kConferenceStage || pool1.number % 10 != 1) continue;
        const Bracket* pool2 = find_bracket(brackets, kConferenceStage, pool1.number + 1);
        // A single-pool conference has no partner and needs no final; an existing final means an
        // earlier pass already did this.
        if (pool2 == nullptr || find_bracket(brackets, kConferenceStage, pool1.number - 1) != nullptr) continue;
        if (!pool1.champion_id || !pool2->champion_id) continue;
        const std::vector<std::int64_t> teams{*pool1.champion_id, *pool2->champion_id};
        create_brackets(connection, year, kConferenceStage, pool1.number - 1, BracketFormat::Single,
                        last_day + kConferenceFinalGap, teams);
        created = true;
    }
    return created;
}

// The national field cannot be played short: every stage needs its full count of teams.
void check_field(std::uint64_t size, std::size_t filled) {
    if (size < kCwsTeams) {
        raise(AppError::message(
            fmt::format("a national field of {} is too small: the last stage needs {} teams", size, kCwsTeams)));
    }
    // A shortage here depends on the league's rules and the games played, so it is reported as a
    // plain message rather than as a damaged save.
    if (filled < size) {
        raise(AppError::message(fmt::format(
            "the national field of {} cannot be filled: only {} programs have played a game", size, filled)));
    }
}

// The champions of a decided stage's brackets 1 to k, in number order.
std::vector<std::int64_t> stage_winners(std::int64_t year, NationalStage stage,
                                        const std::vector<const Bracket*>& brackets) {
    // Champions are placed by bracket number, as their order becomes the seed order of the next
    // stage. Each number must lie in 1 to k and appear once, which for k brackets fills every
    // place: numbers 1, 2, 2, 4 are refused at the second 2. The caller must have checked that all
    // brackets are decided, because champion_id is read without a test.
    std::vector<std::int64_t> winners(brackets.size(), 0);
    std::vector<bool> seen(brackets.size(), false);
    for (const Bracket* b : brackets) {
        const auto k = static_cast<std::int64_t>(brackets.size());
        if (b->number < 1 || b->number > k || seen[static_cast<std::size_t>(b->number - 1)]) {
            raise(AppError::damaged(
                fmt::format("the {} brackets of {} are not numbered 1 to {}", to_text(stage), year, k)));
        }
        seen[static_cast<std::size_t>(b->number - 1)] = true;
        winners[static_cast<std::size_t>(b->number - 1)] = *b->champion_id;
    }
    return winners;
}

// Step 4: the field's first stage once every conference is decided, then each next stage and the
// final as the one before it is decided.
bool create_national_stage(db::Connection& connection, std::int64_t year, std::span<const Bracket> brackets,
                           std::int32_t last_day) {
    const Rules rules = load_rules(connection);
    const std::vector<NationalStage> plan = stage_plan(rules.field);
    const std::int32_t first_day = last_day + kNationalStageGap;
    const auto stage_brackets = [&](NationalStage stage) { return brackets_of_stage(brackets, to_text(stage)); };

    // Any bracket in any planned stage counts as started, so the field is selected only once and
    // later passes go on from the stored stages.
    const bool started =
        std::any_of(plan.begin(), plan.end(), [&](NationalStage s) { return !stage_brackets(s).empty(); });
    if (!started) {
        // The selection also serves as the gate that waits for every conference, so it runs even
        // when automatic_bids is off and the bids themselves are then left out of the seeding.
        const auto bids = select_tournament_field(connection, year, brackets);
        if (!bids) return false;
        const SeasonResults season = load_season_records(connection, year);
        const RpiMap rpi = compute_rpi(season.results);
        const std::vector<std::int64_t> no_bids;
        const auto field = order_seeds(rules.automatic_bids ? *bids : no_bids, rpi, rules.field);
        check_field(rules.field, field.size());
        create_stage_brackets(connection, year, plan.front(), field, first_day, rules.hosting_standards);
        return true;
    }

    for (std::size_t i = 0; i < plan.size(); ++i) {
        const auto in_stage = stage_brackets(plan[i]);
        const bool decided =
            std::all_of(in_stage.begin(), in_stage.end(), [](const Bracket* b) { return b->champion_id.has_value(); });
        // all_of answers true for an empty list, so a stage without brackets has to be excluded
        // separately or it would pass as decided.
        if (in_stage.empty() || !decided) continue;
        const std::vector<std::int64_t> winners = stage_winners(year, plan[i], in_stage);
        if (i + 1 < plan.size()) {
            // The next stage already exists, so this one is finished business; the loop moves on
            // to see whether that later stage is decided too.
            if (!stage_brackets(plan[i + 1]).empty()) continue;
            create_stage_brackets(connection, year, plan[i + 1], winners, first_day, rules.hosting_standards);
            return true;
        }
        if (!brackets_of_stage(brackets, kFinalStage).empty()) return false;
        // The final is a series between two teams, so the last planned stage must have exactly two
        // brackets to supply them.
        if (winners.size() != kFinalTeams) {
            raise(AppError::damaged(
                fmt::format("the {} of {} has {} brackets, not two", to_text(plan[i]), year, winners.size())));
        }
        create_brackets(connection, year, kFinalStage, 1, BracketFormat::Series, first_day, winners);
        return true;
    }
    return false;
}

// One pass; whether it changed anything.
bool postseason_pass(db::Connection& connection, std::int64_t year) {
    const bool scored = score_brackets(connection, year);
    // Loaded after scoring so that champions just recorded can open the next stage in this same
    // pass. The last day is read here for the same reason: it then includes games just scheduled,
    // and new brackets start after them.
    const std::vector<Bracket> brackets = load_year_brackets(connection, year);
    const std::int32_t last_day = load_last_game_day(connection, year);
    // Returning here leaves the national stages to the next pass, which reloads the brackets and
    // so sees the new finals.
    if (create_conference_finals(connection, year, brackets, last_day)) return true;
    return create_national_stage(connection, year, brackets, last_day) || scored;
}

}  // namespace

void start_postseason(db::Connection& connection, std::int64_t year) {
    db::Transaction tx(connection);
    if (load_year_brackets(connection, year).empty()) {
        const Rules rules = load_rules(connection);
        const SeasonResults season = load_season_records(connection, year);
        const RpiMap rpi = compute_rpi(season.results);
        for (const ConferenceMembers& conference : load_conference_members(connection, season.records, rpi)) {
            const std::uint8_t size_class =
                conference_tournament_class(rules.conference_tournaments, conference.program_ids.size());
            const auto pools = conference_tournament_pools(size_class, conference.program_ids);
            for (std::size_t i = 0; i < pools.size(); ++i) {
                create_brackets(connection, year, kConferenceStage,
                                conference.conference_id * 10 + static_cast<std::int64_t>(i) + 1,
                                BracketFormat::DoubleElim, kConferencePoolFirstDay, pools[i]);
            }
        }
    }
    // This also runs when the brackets already existed. The phase is read from the stored game
    // row, so nothing advances unless that row is already in the postseason.
    advance_postseason(connection, load_game_row(connection));
    tx.commit();
}

void advance_postseason(db::Connection& connection, const GameRow& game) {
    if (game.phase != Phase::Postseason) return;
    db::Transaction tx(connection);
    // A pass answers true only after writing something, and the next one works from the new state.
    // The loop ends when the remaining brackets are waiting for results or the final has its
    // champion.
    while (postseason_pass(connection, game.year)) {}
    tx.commit();
}

}  // namespace bt
