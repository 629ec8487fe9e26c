// Lineup commands: the lineup view, saving and resetting the user's card, and the staff's depth chart
// for a batting order.

#include <cstdint>
#include <vector>

#include "app/command/dispatcher.hpp"
#include "app/game/game_row.hpp"
#include "app/lineup/card_store.hpp"
#include "app/lineup/lineup_view.hpp"
#include "app/lineup/rosters.hpp"

namespace bt {
namespace {

[[noreturn]] void refuse(std::string_view text) { raise(AppError::fixed(std::string(text))); }

// The user's program and its roster, or the refusals "choose a program first" and "no roster".
struct UserRoster {
    std::int64_t program_id = 0;
    RosterMap rosters;
    // Dereferences the lookup without a null check. This holds because load_user_roster refuses
    // before handing out a UserRoster whose program has no roster.
    const ProgramRoster& roster() const { return *find_program_roster(rosters, program_id); }
};

UserRoster load_user_roster(db::Connection& connection) {
    UserRoster out;
    out.program_id = require_user_program(load_game_row(connection));
    out.rosters = load_rosters(connection, out.program_id);
    if (find_program_roster(out.rosters, out.program_id) == nullptr) refuse("no roster");
    return out;
}

OrderedJson lineup(OpenSave& save) {
    const std::int64_t program_id = require_user_program(load_game_row(save.connection));
    return write_lineup_view(build_lineup_view(save.connection, program_id));
}

// The view is built after the delete, so it finds no stored card for the program and answers with
// the staff's card in force.
OrderedJson reset_lineup(OpenSave& save) {
    const std::int64_t program_id = require_user_program(load_game_row(save.connection));
    delete_lineup_card(save.connection, program_id);
    return write_lineup_view(build_lineup_view(save.connection, program_id));
}

// Both checks run before the store, and refuse raises, so a refused card leaves the previously
// stored one in place. The answer is built from the save again, so it shows the card as a later
// lineup command would.
OrderedJson save_lineup(OpenSave& save, const Card& card) {
    const UserRoster user = load_user_roster(save.connection);
    const CardCheck check = validate_lineup(card, user.roster());
    if (const auto* refusal = std::get_if<CardRefusal>(&check)) refuse(refusal->text);
    if (const auto refusal = check_sent_depth(card, user.roster())) refuse(*refusal);
    store_lineup_card(save.connection, user.program_id, card);
    return write_lineup_view(build_lineup_view(save.connection, user.program_id));
}

// Works on the batting order sent with the command and stores nothing, so the saved card plays no
// part. Since refuse does not return, std::get is reached only with a result that is no refusal.
OrderedJson auto_depth(OpenSave& save, const std::vector<Slot>& order) {
    const UserRoster user = load_user_roster(save.connection);
    const auto depth = staff_depth_for(order, user.roster());
    if (const auto* refusal = std::get_if<CardRefusal>(&depth)) refuse(refusal->text);
    return write_depth_list(std::get<std::vector<Depth>>(depth));
}

}  // namespace

void register_lineup_commands(CommandTable& table) {
    table.on_save<>("lineup", lineup);
    table.on_save<>("reset_lineup", reset_lineup);
    // The template argument is the type of the handler's second parameter, so the two must change
    // together.
    table.on_save<Card>("save_lineup", save_lineup);
    table.on_save<std::vector<Slot>>("auto_depth", auto_depth);
}

}  // namespace bt
