// The league of the open save: its view, its rules, its conference alignment, and the conferences
// at the close of a season.

#include <vector>

#include "app/command/dispatcher.hpp"
#include "app/game/game_row.hpp"
#include "app/game/rules_store.hpp"
#include "app/league/conference_summary.hpp"
#include "app/league/league_changes.hpp"
#include "engine/league/rules_json.hpp"

namespace bt {

// Each handler pairs a function that loads or changes the league with one that writes the result
// as JSON. None catches errors, so a refusal raised below goes on to the caller.
void register_league_commands(CommandTable& table) {
    table.on_save("league_rules", [](OpenSave& save) { return write_rules(load_rules(save.connection)); });
    table.on_save("league", [](OpenSave& save) { return write_league(load_league(save.connection)); });
    // Answers the whole league, not just the rules, so the caller sees the stored result.
    table.on_save<Rules>("set_league_rules", [](OpenSave& save, const Rules& rules) {
        return write_league(change_league_rules(save.connection, rules));
    });
    // The edits come by value, so they can be moved on and trimmed in place.
    table.on_save<std::vector<ConferenceEdit>>("realign", [](OpenSave& save, std::vector<ConferenceEdit> edits) {
        return write_league(realign_conferences(save.connection, std::move(edits)));
    });
    table.on_save("conference_summary", [](OpenSave& save) {
        // The year comes from the game row; callers cannot choose another.
        return write_conference_summary(load_conference_summary(save.connection, load_game_row(save.connection).year));
    });
    // An unknown program, or one without a season this year, answers null.
    table.on_save<std::int64_t>("conference_revenue_review", [](OpenSave& save, std::int64_t program_id) {
        const std::int64_t year = load_game_row(save.connection).year;
        return write_conference_revenue_review(load_conference_revenue_review(save.connection, year, program_id));
    });
}

}  // namespace bt
