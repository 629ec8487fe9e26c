/*
 * Closes a season's finances for every program in the league. League-wide facts are loaded once
 * into maps and sets, then each program's inputs are gathered from them, turned into books and
 * settled with the university's support. The books are stored and the reserves updated before a
 * computer-run program plans its spending, because that planning reads the new reserves and adds
 * to the stored books. Booster gifts are paid along the way, so a second run for the same year
 * would pay them again.
 */
#include "app/budget/year_end_books.hpp"

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/budget/budget_books.hpp"
#include "app/budget/coach_generation.hpp"
#include "app/budget/facility_levels.hpp"
#include "app/budget/facility_projects.hpp"
#include "engine/core/saturating.hpp"
#include "engine/finance/investment_plan.hpp"
#include "engine/finance/season_finances.hpp"
#include "engine/world/hometown.hpp"

namespace bt {
namespace {

// What the close needs of each program, kept in memory because every program is compared with the
// others of its conference.
struct LeagueProgram {
    std::int64_t id = 0;
    std::int64_t conference_id = 0;
    std::int64_t prestige = 0;
    double lat = 0;
    double lon = 0;
    Persona persona = Persona::Frugal;
};

// Sums over a conference, the program itself included: members with prestige 60, 50 and 40 give
// 150 and 3.
struct ConferenceTotals {
    std::int64_t prestige = 0;
    std::int64_t members = 0;
};

// The defaults stand for a program with no row for the season: no games and no finish.
struct SeasonLine {
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    Finish finish = Finish::None;
};

std::vector<LeagueProgram> load_league_programs(db::Connection& connection) {
    std::vector<LeagueProgram> programs;
    for (const db::Row& row :
         connection.query("SELECT id, conference_id, prestige, lat, lon, persona FROM programs ORDER BY id")) {
        LeagueProgram& program = programs.emplace_back();
        std::string persona;
        std::tie(program.id, program.conference_id, program.prestige, program.lat, program.lon, persona) =
            row.as<std::int64_t, std::int64_t, std::int64_t, double, double, std::string>();
        program.persona = parse_persona(persona);
    }
    return programs;
}

std::map<std::int64_t, SeasonLine> load_season_lines(db::Connection& connection, std::int64_t year) {
    std::map<std::int64_t, SeasonLine> lines;
    for (const db::Row& row : connection.query("SELECT program_id, w, l, finish FROM seasons WHERE year = ?1", year)) {
        auto [program_id, wins, losses, finish] = row.as<std::int64_t, std::int64_t, std::int64_t, std::string>();
        // The stored finish is lowercased before parsing, so its letter case does not matter. The
        // cast to unsigned char is needed because tolower is undefined for negative values.
        for (char& ch : finish) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // A finish text that parse_finish does not know counts as none instead of stopping the
        // close.
        lines[program_id] = {wins, losses, parse_finish(finish).value_or(Finish::None)};
    }
    return lines;
}

// Only games with a home score count, so unplayed ones are left out. A program without such a game
// has no entry.
std::map<std::int64_t, std::int64_t> load_home_games(db::Connection& connection, std::int64_t year) {
    std::map<std::int64_t, std::int64_t> games;
    for (const db::Row& row : connection.query(
             "SELECT home_id, COUNT(*) FROM games WHERE year = ?1 AND home_runs IS NOT NULL GROUP BY home_id", year))
        games[row.get<std::int64_t>(0)] = row.get<std::int64_t>(1);
    return games;
}

// Programs that hosted at each stage; one program can be in both sets.
struct Hosts {
    std::set<std::int64_t> regional;
    std::set<std::int64_t> super;
};

// The top seed of a bracket counts as its host. The query lets only two stages through, so
// whatever is not a regional below must be a super.
Hosts load_hosts(db::Connection& connection, std::int64_t year) {
    Hosts hosts;
    for (const db::Row& row :
         connection.query("SELECT t.program_id, b.stage FROM bracket_teams t JOIN brackets b ON b.id = t.bracket_id\n"
                          "             WHERE b.year = ?1 AND t.seed = 1 AND b.stage IN ('regional', 'super')",
                          year)) {
        (row.get<std::string>(1) == "regional" ? hosts.regional : hosts.super).insert(row.get<std::int64_t>(0));
    }
    return hosts;
}

// Pays each booster's gift and answers their sum.
std::int64_t pay_booster_gifts(db::Connection& connection, std::int64_t program_id) {
    std::int64_t total = 0;
    for (const db::Row& row :
         connection.query("SELECT id, capacity, enthusiasm FROM boosters WHERE program_id = ?1", program_id)) {
        // The gift follows from the booster's capacity and current enthusiasm. For a booster who
        // joined with a last gift of 0, a first gift of 500 leaves prior_gift NULL; a gift of 600
        // the next year moves the 500 into prior_gift.
        const std::int64_t gift =
            booster_gift(row.get<std::int64_t>(1), static_cast<std::int32_t>(row.get<std::int64_t>(2)));
        // A booster who has never given (his last gift the 0 he joined with) has no gift before this one.
        connection.execute(
            "UPDATE boosters SET prior_gift = CASE WHEN prior_gift IS NULL AND last_gift = 0 THEN NULL "
            "ELSE last_gift END, last_gift = ?1 WHERE id = ?2",
            gift, row.get<std::int64_t>(0));
        // The sum stops at the integer limit instead of overflowing.
        total = add_saturating(total, gift);
    }
    return total;
}

// Adds a new row for the year. Project costs are not among its columns; start_facility_project
// adds them to this row later, so it must be written first.
void write_books(db::Connection& connection, std::int64_t program_id, const BudgetYear& b) {
    connection.execute(
        "INSERT INTO budgets (program_id, year, conference, tickets, postseason, boosters, donors, camps, university,\n"
        "                                  salaries, scholarships, upkeep, travel, operations, home_games, demand, "
        "fans, ticket_price)\n"
        "             VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)",
        program_id, b.year, b.conference, b.tickets, b.postseason, b.boosters, b.donors, b.camps, b.university,
        b.salaries, b.scholarships, b.upkeep, b.travel, b.operations, b.home_games, b.demand, b.fans, b.ticket_price);
}

void plan_computer_spending(db::Connection& connection, const LeagueProgram& program, std::int64_t year,
                            std::int64_t income, double demand, std::span<const Facility> facilities) {
    // Read again from the database because the season's result has just been added, and the plan
    // should see that money.
    const auto reserves =
        connection.query_value<std::int64_t>("SELECT reserves FROM programs WHERE id = ?1", program.id);
    // The plan is told which kinds are already being built, as start_facility_project refuses a
    // second project of the same kind.
    const std::vector<FacilityKind> open_kinds = load_open_project_kinds(connection, program.id);
    const InvestmentPlan plan = plan_ai_investment({program.persona, income, reserves, facilities, demand, open_kinds});
    set_budget_allocation(connection, program.id, year, plan.development, plan.recruiting);
    // A refusal raised here is not caught and would end the whole close. No transaction is opened
    // here either, so the one that start_facility_project needs must come from further up.
    if (plan.type != ProjectType::None)
        start_facility_project(connection, program.id, year, plan.kind, plan.type == ProjectType::Renovation);
}

}  // namespace

void close_season_finances(db::Connection& connection, const GameRow& game) {
    const std::int64_t year = game.year;
    // The pool is filled before any program is handled; free coaches have no program, so they add
    // nothing to the salaries below.
    top_up_coach_pool(connection, game.seed, year);

    const std::vector<LeagueProgram> programs = load_league_programs(connection);
    std::map<std::int64_t, ConferenceTotals> conferences;
    // The totals must be complete before the main loop, since each program's inputs use the whole
    // conference. Every program is entered here, so the later at() always finds its conference.
    for (const LeagueProgram& p : programs) {
        ConferenceTotals& totals = conferences[p.conference_id];
        totals.prestige = add_saturating(totals.prestige, p.prestige);
        ++totals.members;
    }
    const auto seasons = load_season_lines(connection, year);
    const auto home_games = load_home_games(connection, year);
    const Hosts hosts = load_hosts(connection, year);
    const auto facilities = load_all_facilities(connection, year);

    for (const LeagueProgram& program : programs) {
        SeasonFinanceInputs in;
        in.prestige = program.prestige;
        const ConferenceTotals& conference = conferences.at(program.conference_id);
        in.conference_prestige = conference.prestige;
        in.conference_members = conference.members;
        // A missing season, like missing home games below, leaves the defaults of the inputs in
        // place.
        if (const auto s = seasons.find(program.id); s != seasons.end()) {
            in.wins = s->second.wins;
            in.losses = s->second.losses;
            in.finish = s->second.finish;
        }
        in.hosted_regional = hosts.regional.contains(program.id);
        in.hosted_super = hosts.super.contains(program.id);
        if (const auto h = home_games.find(program.id); h != home_games.end()) in.home_games = h->second;
        std::vector<double> distances;
        for (const LeagueProgram& other : programs) {
            // The program itself is skipped, so a conference of four gives three distances and a
            // lone member gives none.
            if (other.conference_id == program.conference_id && other.id != program.id)
                distances.push_back(distance_miles(program.lat, program.lon, other.lat, other.lon));
        }
        in.conference_distances = distances;
        in.booster_gifts = pay_booster_gifts(connection, program.id);
        // SUM over no rows is NULL, and COALESCE turns that into 0 for a program without coaches.
        in.salaries = connection.query_value<std::int64_t>(
            "SELECT COALESCE(SUM(salary), 0) FROM coaches WHERE program_id = ?1", program.id);
        // This is a head count, not an amount. Players whose hs_class is the closing year or later
        // are not counted.
        in.scholarships = connection.query_value<std::int64_t>(
            "SELECT COUNT(*) FROM players WHERE program_id = ?1 AND status = 'rostered' AND hs_class < ?2", program.id,
            year);
        const auto listed = facilities.find(program.id);
        // A view into the map's list, not a copy; the map lives unchanged through the loop, so the
        // view stays valid for the planning at the end.
        const std::span<const Facility> owned =
            listed == facilities.end() ? std::span<const Facility>{} : std::span<const Facility>{listed->second};
        in.facilities = owned;

        SeasonBooks books = season_books(year, in);
        // The net is taken before the university's share is filled in, because that share is
        // worked out from it.
        const std::int64_t net = season_net(books.books);
        const db::Row money =
            connection.query_one("SELECT university_grant, reserves FROM programs WHERE id = ?1", program.id);
        // Support depends on the grant set earlier, which may be absent, and on the reserves
        // before this season is added.
        const UniversitySupport support =
            university_support(money.get<std::optional<std::int64_t>>(0), money.get<std::int64_t>(1), net);
        // Must come before write_books, or the stored row would lack the university's share.
        books.books.university = support.university;
        write_books(connection, program.id, books.books);
        // The grant worked out now is kept on the program and read back as the current grant at
        // the next close.
        connection.execute("UPDATE programs SET reserves = reserves + ?1, university_grant = ?2 WHERE id = ?3",
                           support.reserves_added, support.next_grant, program.id);
        // The user's own program gets its books like the others, but no spending is chosen for it.
        // For the rest, the amount just added to the reserves serves as the plan's income.
        if (game.user_program_id != program.id)
            plan_computer_spending(connection, program, year, support.reserves_added, books.demand, owned);
    }
}

}  // namespace bt
