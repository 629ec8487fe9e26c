/*
 * Turns stored player rows into roster players, and those into JSON. read_roster_player builds one
 * player from a row, load_roster_players runs it over a program's rows and sorts the result in
 * memory, and the writers put the players out member by member. The select list, the column
 * numbers and the order of the types read must stay in step.
 */
#include "app/lineup/roster_players.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <tuple>

#include "app/game/stored_values.hpp"
#include "app/lineup/rating_columns.hpp"
#include "engine/core/enum_json.hpp"
#include "engine/json/members.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt {
namespace {

// The ten named columns take 0 to 9, so the ratings start at 10; a new named column moves this
// number too.
constexpr int kRatingBlock = 10;

}  // namespace

std::string_view class_label(std::int64_t hs_class, std::int64_t year) {
    // In 2030 the class of 2028 gives 2, "SO". A class still to come gives a negative number and
    // one five or more years back gives 5 or above, and both end in "--".
    switch (year - hs_class) {
    case 0: return "IN";
    case 1: return "FR";
    case 2: return "SO";
    case 3: return "JR";
    case 4: return "SR";
    default: return "--";
    }
}

template <typename Columns>
RosterPlayer read_roster_player(const Columns& row, std::int64_t year) {
    RosterPlayer p;
    std::string position;
    std::int64_t hs_class = 0;
    // The types must match the tied variables and the select list one for one. Position and class
    // go into locals because the player holds them in converted form.
    std::tie(p.id, p.first_name, p.last_name, position, hs_class, p.bats, p.throws, p.hometown, p.home_state,
             p.potential) = row.template as<std::int64_t, std::string, std::string, std::string, std::int64_t,
                                            std::string, std::string, std::string, std::string, std::string>();
    // Parsed before the ratings and the OVR, since both depend on the position.
    p.position = parse_stored_position(position);
    p.class_label = class_label(hs_class, year);
    p.ratings = read_player_ratings(row, kRatingBlock, p.position);
    p.ovr = overall_rating(p.position, p.ratings);
    return p;
}

// The template's body is in this source file, so each row type used elsewhere has to be
// instantiated here or the program won't link.
template RosterPlayer read_roster_player(const db::Row& row, std::int64_t year);
template RosterPlayer read_roster_player(const db::Statement& row, std::int64_t year);

void sort_roster_order(std::vector<RosterPlayer>& players) {
    std::sort(players.begin(), players.end(), [](const RosterPlayer& a, const RosterPlayer& b) {
        // Negating the OVR puts the highest first under an ascending comparison: 70 becomes -70
        // and comes before -65. The id settles equal players, which std::sort alone would leave in
        // no fixed order.
        return std::tuple(a.position, -a.ovr, a.id) < std::tuple(b.position, -b.ovr, b.id);
    });
}

RosterView load_roster_players(db::Connection& connection, std::int64_t program_id, std::int64_t year) {
    RosterView roster;
    std::optional<ProgramListEntry> program = load_program_entry(connection, program_id);
    // Tested before the players are read, so an unknown program is an error and not an empty
    // roster.
    if (!program) raise(AppError::damaged(fmt::format("no program {}", program_id)));
    roster.program = std::move(*program);

    static const std::string sql =
        fmt::format("SELECT {}, {} FROM players WHERE program_id = ?1 AND status = 'rostered'", kRosterPlayerColumns,
                    kRatingColumns);
    for (const auto& row : connection.query(sql, program_id)) roster.players.push_back(read_roster_player(row, year));
    sort_roster_order(roster.players);
    return roster;
}

// The number of members here is kRosterPlayerMembers, by which callers reserve room; adding one
// means raising that constant.
void write_roster_player_members(json::OrderedJson& out, const RosterPlayer& p) {
    json::append_member(out, "id", p.id);
    json::append_member(out, "first_name", p.first_name);
    json::append_member(out, "last_name", p.last_name);
    json::append_member(out, "position", to_text(p.position));
    json::append_member(out, "class", p.class_label);
    json::append_member(out, "bats", p.bats);
    json::append_member(out, "throws", p.throws);
    json::append_member(out, "hometown", p.hometown);
    json::append_member(out, "home_state", p.home_state);
    json::append_member(out, "potential", p.potential);
    json::append_member(out, "ovr", p.ovr);
    json::append_member(out, "ratings", p.ratings);
}

json::OrderedJson write_roster_player(const RosterPlayer& p) {
    json::OrderedJson out = json::object_with_room(kRosterPlayerMembers);
    write_roster_player_members(out, p);
    return out;
}

void write_roster_players(json::OrderedJson& object, std::string_view key, const std::vector<RosterPlayer>& players) {
    json::OrderedJson list = json::array_with_room(players.size());
    for (const RosterPlayer& p : players) list.push_back(write_roster_player(p));
    object[std::string(key)] = std::move(list);
}

}  // namespace bt
