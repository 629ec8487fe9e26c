/*
 * Guards and writes the two league changes. Both first require a phase in which the league can
 * change, then check the input against the stored programs or conferences, and only then open a
 * transaction. The league is read back before the commit, so the answer shows the state that is
 * about to be kept.
 */
#include "app/league/league_changes.hpp"

#include "app/db/id_name_map.hpp"
#include "app/db/id_set.hpp"
#include "app/db/transaction.hpp"
#include "app/game/game_row.hpp"
#include "app/game/rules_store.hpp"

namespace bt {
namespace {

void require_offseason(db::Connection& connection) {
    if (!league_can_change(load_game_row(connection).phase)) {
        raise(AppError::fixed("the league can change in the offseason"));
    }
}

}  // namespace

League change_league_rules(db::Connection& connection, Rules rules) {
    require_offseason(connection);
    // The rules are checked against the number of programs in this save.
    check_rules(rules, connection.query_value<std::int64_t>("SELECT COUNT(*) FROM programs"));
    // Whether head coaches can be fired is settled when the save is made.
    rules.coach_firing = load_rules(connection).coach_firing;
    // The change and the league it answers are one: a league that cannot be read keeps the old rules.
    db::Transaction tx(connection);
    store_rules(connection, rules);
    League league = load_league(connection);
    tx.commit();
    return league;
}

League realign_conferences(db::Connection& connection, std::vector<ConferenceEdit> edits) {
    require_offseason(connection);
    // Trimming comes first so that the checks see the same text that is stored.
    for (ConferenceEdit& edit : edits) edit = trimmed(std::move(edit));
    db::Statement program_ids = connection.cached("SELECT id FROM programs");
    db::Statement abbrevs = connection.cached("SELECT id, abbrev FROM conferences");
    const auto programs = collect_id_set(program_ids);
    const auto conferences = collect_id_name_map(abbrevs);
    // The checks get the stored ids, and a refusal comes before the first write.
    if (auto refusal = alignment_refusal(edits, programs, conferences)) raise(AppError::message(std::move(*refusal)));

    db::Transaction tx(connection);
    for (const ConferenceEdit& edit : edits) {
        std::int64_t conference_id = 0;
        if (edit.id) {
            conference_id = *edit.id;
            connection.execute("UPDATE conferences SET abbrev = ?1, name = ?2 WHERE id = ?3", edit.abbrev, edit.name,
                               conference_id);
        } else if (edit.members.empty()) {
            // A new conference without members is skipped, so it never gets a row.
            continue;
        } else {
            connection.execute("INSERT INTO conferences (name, abbrev) VALUES (?1, ?2)", edit.name, edit.abbrev);
            conference_id = connection.last_insert_rowid();
        }
        for (const std::int64_t member : edit.members) {
            // Season rows are untouched: a conference recorded there stays for
            // load_conference_summary.
            connection.execute("UPDATE programs SET conference_id = ?1 WHERE id = ?2", conference_id, member);
        }
    }
    League league = load_league(connection);
    tx.commit();
    return league;
}

}  // namespace bt
