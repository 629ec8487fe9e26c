#include "app/offseason/phase_moves.hpp"

#include "app/awards/award_selection_store.hpp"
#include "app/awards/rushmore_store.hpp"
#include "app/budget/ai_staff_moves.hpp"
#include "app/budget/booster_year_end.hpp"
#include "app/budget/project_completion.hpp"
#include "app/budget/year_end_books.hpp"
#include "app/career/coach_evaluations.hpp"
#include "app/career/coaching_vacancies.hpp"
#include "app/career/prior_program.hpp"
#include "app/development/ai_training.hpp"
#include "app/development/player_development.hpp"
#include "app/development/position_reset.hpp"
#include "app/history/kept_timeline.hpp"
#include "app/history/season_archive.hpp"
#include "app/offseason/graduation.hpp"
#include "app/offseason/season_close.hpp"
#include "app/recruiting/kept_class_ranks.hpp"
#include "app/recruiting/recruiting_cycle.hpp"
#include "app/season/postseason_progress.hpp"
#include "app/stats/kept_records.hpp"

namespace bt {

Phase next_phase(Phase phase) {
    if (phase == Phase::Development) return Phase::Preseason;
    return static_cast<Phase>(enum_index(phase) + 1);
}

std::string_view refusal_text(Phase phase) {
    switch (phase) {
    case Phase::Preseason: return "choose a program first";
    case Phase::RegularSeason: return "finish the regular season first";
    case Phase::Postseason: return "the postseason isn't over";
    case Phase::PostseasonWrap: return "take a job first";
    case Phase::Recruiting: return "finish signing first";
    case Phase::ProgramInvestment:
    case Phase::RosterAttrition:
    case Phase::ClassRankings:
    case Phase::Development: return {};
    }
    return {};
}

// Steps keyed to the phase that ends come before those of the phase that begins. `game` is the row as
// read; `row` is that row in the phase that begins; `year` is the year as read, which for the move into
// the next preseason is the year that has just ended.
void run_move_steps(db::Connection& c, const GameRow& game) {
    GameRow row = game;
    row.phase = next_phase(game.phase);
    const std::int64_t year = game.year;

    switch (game.phase) {
    case Phase::Preseason:  // into regular_season
        run_ai_training(c, row);
        return;
    case Phase::RegularSeason:  // into postseason
        start_postseason(c, year);
        return;
    case Phase::Postseason:  // into postseason_wrap; each step reads what the ones before it wrote
        close_season_records(c, year);
        archive_player_seasons(c, year);
        select_awards(c, year);
        keep_closed_year(c, year);
        keep_timeline_year(c, year);
        update_rushmore(c, year);
        change_positions(c, year);
        close_booster_year(c, row);
        evaluate_coaches(c, row);
        keep_class_ranks(c, year);  // the classes before this year's, the last just read by the evaluations
        select_coach_awards(c, year);
        return;
    case Phase::PostseasonWrap:  // into program_investment; every program has a head coach before its books
        close_coaching_vacancies(c, game);
        close_season_finances(c, row);
        return;
    case Phase::ProgramInvestment:  // into roster_attrition
        run_ai_staff_moves(c, game);
        return;
    case Phase::RosterAttrition:  // into recruiting
        graduate_players(c, year);
        start_recruiting_class(c, game.seed, year);
        return;
    case Phase::Recruiting:  // into class_rankings: no step
        return;
    case Phase::ClassRankings:  // into development
        develop_players(c, row);
        c.execute("UPDATE game SET recruiting_week = 0, signing_wave = 0 WHERE id = 1");
        return;
    case Phase::Development: {  // into the next year's preseason; its schedule and ranking follow the commit
        complete_facility_projects(c, year + 1);
        const auto prior_program = find_user_prior_program(c, game.user_program_id, year);
        prune_ai_box_lines(c, year, prior_program);
        return;
    }
    }
}

}  // namespace bt
