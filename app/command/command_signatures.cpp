/*
 * Holds one table that lists the commands with their argument keys and the frame each belongs to,
 * and a lookup that finds an entry by name. The table carries no handlers and no argument types:
 * those are given where a command is registered, as register_program_commands does for
 * list_programs, program_preview and choose_program. Adding, renaming or reordering an argument
 * therefore means changing the entry here and the registration together. The table is built once,
 * on first use, and is only read afterwards.
 */
#include "app/command/command_signatures.hpp"

namespace bt {

// The reference is to a function-local static, so it stays valid until the program exits and
// callers need no copy. The language makes its first construction happen once, even when several
// threads arrive together, and later calls just return the same vector.
const std::vector<CommandSignature>& command_signatures() {
    using enum Frame;
    // Each entry is the name, the argument keys and the frame. Keys are spelled exactly as the
    // caller sends them, in camel case, and differ between commands: roster takes programId while
    // recruit takes id. An empty list means the command takes no arguments. Whether a key may be
    // left out is not recorded here; decode_arg settles that from the declared type, where an
    // optional accepts absence.
    static const std::vector<CommandSignature> signatures = {
        // Saves, session, game state, achievements, program choice, log, crashes, settings, shell.
        {"list_saves", {}, Free},
        {"create_save", {"name", "universe", "rules"}, Session},
        {"open_save", {"id"}, Session},
        {"delete_save", {"id"}, Session},
        {"close_save", {}, Session},
        {"game_state", {}, Session},
        {"achievements", {}, Free},
        {"take_unlocks", {}, Session},
        {"list_programs", {}, Save},
        {"program_preview", {"programId"}, Save},
        {"choose_program", {"programId", "firstName", "lastName", "recruiting", "scouting", "development"}, Save},
        {"log_error", {"message"}, Free},
        {"report_crash", {"message", "detail"}, Free},
        {"last_crash", {}, Free},
        {"dismiss_crash", {}, Free},
        {"get_settings", {}, Free},
        {"set_settings", {"settings"}, Free},
        {"app_info", {}, Free},
        {"open_folder", {"kind"}, Free},
        {"quit_app", {}, Free},
        // Roster and lineups.
        {"roster", {"programId"}, Save},
        {"player_ratings", {}, Save},
        {"lineup", {}, Save},
        {"save_lineup", {"card"}, Save},
        {"auto_depth", {"order"}, Save},
        {"reset_lineup", {}, Save},
        {"position_board", {}, Save},
        {"relist_player", {"playerId", "position"}, Save},
        {"release_player", {"playerId"}, Save},
        // Season play.
        {"sim", {"scope"}, Save},
        {"play_next_game", {}, Save},
        // Results, standings and statistics.
        {"schedule", {"programId"}, Save},
        {"national_games", {"week"}, Save},
        {"week_notes", {"week"}, Save},
        {"rpi_moves", {"week"}, Save},
        {"standings", {}, Save},
        {"box_score", {"gameId"}, Save},
        {"team_stats", {"programId"}, Save},
        {"team_ranks", {"programId"}, Save},
        {"home_week", {"programId"}, Save},
        {"brackets", {}, Save},
        // Game day.
        {"set_managed", {"gameId", "on"}, Save},
        {"game_day", {"pick"}, Save},
        {"start_game", {"pick"}, Save},
        {"game_action", {"action"}, Save},
        {"game_sim", {"until"}, Save},
        // Recruiting cycle.
        {"pitch_auto", {"recruitId", "coachId"}, Save},
        {"auto_recruit_week", {}, Save},
        {"end_recruiting_week", {}, Save},
        {"sign_recruits", {"recruitIds"}, Save},
        {"finish_signing", {}, Save},
        // Recruiting board and pitches.
        {"recruits", {}, Save},
        {"class_rankings", {}, Save},
        {"recruit", {"id"}, Save},
        {"recruiting_state", {}, Save},
        {"favorite_recruit", {"recruitId", "on"}, Save},
        {"scout", {"recruitId"}, Save},
        {"pitch_start", {"recruitId", "coachId"}, Save},
        {"pitch_play", {"card"}, Save},
        {"hometown_map", {"programId"}, Save},
        // Budget, facilities and staff.
        {"budget", {}, Save},
        {"set_allocation", {"development", "recruiting"}, Save},
        {"allocation_forecast", {"development", "recruiting"}, Free},
        {"start_project", {"facility"}, Save},
        {"renovate", {"facility"}, Save},
        {"coach_market", {}, Save},
        {"fire_coach", {"coachId"}, Save},
        {"hire_coach", {"coachId"}, Save},
        {"coach_effects", {"recruiting", "scouting", "development"}, Direct},
        // Coaching career.
        {"career_pennants", {}, Free},
        {"mandate", {}, Save},
        {"evaluation", {}, Save},
        {"accept_offer", {"programId"}, Save},
        {"spend_coach_points", {"recruiting", "scouting", "development"}, Save},
        {"coaching_career", {}, Save},
        // Awards and Mount Rushmore.
        {"awards", {"year"}, Save},
        {"award_ceremony", {"year"}, Save},
        {"program_honors", {"programId"}, Save},
        {"rushmore", {"scope"}, Save},
        {"rushmore_candidates", {}, Save},
        {"rushmore_carvings", {"year"}, Save},
        {"rushmore_pick", {"playerId", "replaceId"}, Save},
        {"rushmore_unpick", {"playerId"}, Save},
        // History, records and player pages.
        {"season_review", {}, Save},
        {"program_history", {"programId"}, Save},
        {"development_report", {"programId"}, Save},
        {"player_profile", {"playerId"}, Save},
        {"player_history", {"playerId"}, Save},
        {"records_meta", {}, Save},
        {"leaders", {"span", "scope"}, Save},
        {"leaderboard", {"span", "scope", "stat", "pitching"}, Save},
        {"history_timeline", {}, Save},
        {"conference_history", {"conferenceId"}, Save},
        {"program_ledger", {}, Save},
        // Season preview, polls and odds.
        {"standings_odds", {}, Save},
        {"season_preview", {}, Save},
        {"preseason_poll", {"year"}, Save},
        // Offseason pipeline.
        {"advance", {}, Save},
        {"training", {}, Save},
        {"train", {"playerId", "rating"}, Save},
        // Universes, league and conferences.
        {"swap_slate", {}, Save},
        {"swap_options", {"gameId"}, Save},
        {"swap_opponent", {"gameId", "programId"}, Save},
        {"conference_revenue_review", {"programId"}, Save},
        {"conference_summary", {}, Save},
        {"list_universes", {}, Free},
        {"universe_detail", {"id"}, Free},
        {"import_universe", {"name", "files"}, Free},
        {"save_universe", {"universe"}, Free},
        {"delete_universe", {"id"}, Free},
        {"show_universe_files", {"id"}, Free},
        {"league", {}, Save},
        {"league_rules", {}, Save},
        {"set_league_rules", {"rules"}, Save},
        {"realign", {"conferences"}, Save},
    };
    return signatures;
}

// Compares the whole name, case included, so "roster" is found and "Roster" is not. The pointer
// leads into the static table: the caller does not own it, must not delete it and may keep it.
// Names have to be unique, because the scan stops at the first match and a second entry of the
// same name would never be reached.
const CommandSignature* find_command_signature(std::string_view name) {
    // Must bind by reference, since the address of a copy would dangle once the loop moves on.
    for (const auto& signature : command_signatures()) {
        if (signature.name == name) return &signature;
    }
    // Null is the answer for an unknown or empty name, so callers must test the result before
    // using it.
    return nullptr;
}

}  // namespace bt
