/*
 * Turns a seeded list of teams into the stored brackets of a national stage, moving the hosting
 * place to the second team where the first falls short. create_stage_brackets splits the list with
 * pair_seeds, passes each group through choose_host when the rules ask for it, and stores the
 * result; the host is expressed purely by who stands first.
 */
#include "app/season/postseason_hosts.hpp"

#include <fmt/format.h>

#include "app/budget/facility_levels.hpp"
#include "app/error/error.hpp"
#include "app/game/game_row.hpp"
#include "app/season/postseason_brackets.hpp"
#include "engine/postseason/hosting.hpp"

namespace bt {
namespace {

constexpr std::size_t kCwsTeams = 8;

}  // namespace

bool meets_hosting_standard(db::Connection& connection, std::int64_t program_id, NationalStage stage) {
    // The year comes from the current game row, not from the bracket being created.
    const std::int64_t year = load_game_row(connection).year;
    return meets_hosting_standard(load_facilities(connection, program_id, year), stage);
}

std::vector<std::int64_t> choose_host(db::Connection& connection, std::vector<std::int64_t> teams,
                                      NationalStage stage) {
    // The size test comes first because it guards teams[0] and teams[1]. For teams 7, 4, 9 where
    // only 4 meets the standard, the result is 4, 7, 9, which makes 4 seed 1 and so the host.
    if (teams.size() < 2 || meets_hosting_standard(connection, teams[0], stage)) return teams;
    if (meets_hosting_standard(connection, teams[1], stage)) std::swap(teams[0], teams[1]);
    return teams;
}

void create_stage_brackets(db::Connection& connection, std::int64_t year, NationalStage stage,
                           std::span<const std::int64_t> seeded_teams, std::int32_t first_day, bool hosting_standards) {
    if (stage == NationalStage::Cws && seeded_teams.size() < kCwsTeams) {
        raise(AppError::damaged(fmt::format("the cws of {} needs eight teams, not {}", year, seeded_teams.size())));
    }
    // Numbers follow the order of pair_seeds without gaps; stage_winners later relies on that to
    // line the champions up for the next stage.
    std::int64_t number = 1;
    for (StageBracket& bracket : pair_seeds(stage, seeded_teams)) {
        std::vector<std::int64_t> teams = std::move(bracket.teams);
        if (hosting_standards && stage != NationalStage::Cws) teams = choose_host(connection, std::move(teams), stage);
        create_brackets(connection, year, to_text(stage), number++, bracket.format, first_day, teams);
    }
}

}  // namespace bt
