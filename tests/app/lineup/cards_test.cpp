/*
 * Follows a lineup card from its rows in lineup_cards and depth_charts to the form used for a
 * game. read_lineup_card_rows returns cards as stored, by player id, while load_lineup_cards
 * matches them to the loaded rosters, turns ids into roster indexes and drops a card that no
 * longer fits. The tests write rows directly with store_card, so they can also store cards that
 * don't fit and see what each step makes of them.
 */
#include "app/lineup/cards.hpp"

#include <gtest/gtest.h>

#include "app/lineup/rosters.hpp"
#include "support/app_error.hpp"
#include "support/roster_rows.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

using P = Position;
using test::error_text;

// Program 3 fields hitters 100-108 (C to DH), bench 109, starters 110-113, relievers 114 and 115.
Card team_card() {
    Card card;
    for (std::int64_t i = 0; i < 9; ++i) card.order.push_back({100 + i, static_cast<P>(i)});
    card.rotation = {110, 111, 112, 113};
    card.closer = 114;
    card.setup = 115;
    return card;
}

// Writes the rows without checking them against a roster. The place in the batting order or
// rotation becomes the slot, closer and setup use slot 0, and only order rows carry a position.
void store_card(db::Connection& db, std::int64_t program_id, const Card& card) {
    const auto row = [&](const char* kind, std::size_t slot, std::int64_t player, std::optional<std::string> position) {
        db.execute("INSERT INTO lineup_cards (program_id, kind, slot, player_id, position) VALUES (?1, ?2, ?3, ?4, ?5)",
                   program_id, kind, static_cast<std::int64_t>(slot), player, position);
    };
    for (std::size_t i = 0; i < card.order.size(); ++i) {
        row("order", i, card.order[i].player_id, std::string(to_text(card.order[i].position)));
    }
    for (std::size_t i = 0; i < card.rotation.size(); ++i) row("rotation", i, card.rotation[i], std::nullopt);
    if (card.closer) row("closer", 0, *card.closer, std::nullopt);
    if (card.setup) row("setup", 0, *card.setup, std::nullopt);
    for (const Depth& d : card.depth) {
        db.execute("INSERT INTO depth_charts (program_id, position, player_id, rest_below) VALUES (?1, ?2, ?3, ?4)",
                   program_id, to_text(d.position), d.backup, d.rest_below);
    }
}

class Cards : public ::testing::Test {
protected:
    // The team can be inserted here because the members are built before the constructor body
    // runs. Their order matters: save is made from session, and db refers into save.
    Cards() { test::insert_team(db, 3, 100); }

    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
};

TEST_F(Cards, StoredRowsReadBackAsTheSavedCard) {
    Card card = team_card();
    // Stored in a scrambled batting order: the slots, not the ids, give the order.
    std::swap(card.order[0], card.order[6]);
    card.depth = {{P::SS, std::nullopt, 0}, {P::C, 109, 70}};
    store_card(db, 3, card);
    db.execute("INSERT INTO depth_charts (program_id, position, player_id, rest_below) VALUES (1, 'C', NULL, 55)");

    // nullopt reads the cards of every program, an id just that program's. Program 1 gets a card
    // from its depth row alone, with an empty order.
    const CardMap all = read_lineup_card_rows(db, std::nullopt);
    ASSERT_EQ(all.size(), 2U);
    // Depth rows come back ordered by their position text.
    Card expected = card;
    expected.depth = {{P::C, 109, 70}, {P::SS, std::nullopt, 0}};
    EXPECT_EQ(all.at(3), expected);
    EXPECT_EQ(all.at(1), (Card{{}, {}, std::nullopt, std::nullopt, {{P::C, std::nullopt, 55}}}));
    const CardMap one = read_lineup_card_rows(db, 1);
    EXPECT_EQ(one.size(), 1U);
    EXPECT_EQ(one.at(1), all.at(1));
}

TEST_F(Cards, OnlyCardsThatFitTheirRosterAreResolved) {
    store_card(db, 3, team_card());
    // Program 1 has depth rows only: an empty order.
    db.execute("INSERT INTO depth_charts (program_id, position, player_id, rest_below) VALUES (1, 'C', NULL, 55)");
    // Program 2's card names players of program 3.
    store_card(db, 2, team_card());

    const RosterMap rosters = load_rosters(db, std::nullopt);
    const ResolvedCardMap cards = load_lineup_cards(db, rosters);
    ASSERT_EQ(cards.size(), 1U);
    const ResolvedCard& card = cards.at(3);
    // Hitters and pitchers are indexed apart: player 100 is hitter 0, starters 110 to 113 are
    // pitchers 0 to 3, and so closer 114 is 4 and setup 115 is 5.
    EXPECT_EQ(card.order[0], (sim::Assignment{0, P::C}));
    EXPECT_EQ(card.rotation, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(card.closer, 4U);
    EXPECT_EQ(card.setup, 5U);
    // No depth rows: the staff's chart for the stored order.
    EXPECT_EQ(card.depth, sim::default_depth_chart(rosters.at(3).hitters, card.order));

    // The map decides which cards stay: without program 3's roster its card is dropped.
    EXPECT_TRUE(load_lineup_cards(db, load_rosters(db, 1)).empty());
}

TEST_F(Cards, ACardNamingAPlayerWhoLeftIsDroppedAndTheStaffTakesOver) {
    store_card(db, 3, team_card());
    db.execute("UPDATE players SET status = 'departed' WHERE id = 104");
    const RosterMap rosters = load_rosters(db, std::nullopt);
    // One departed hitter costs the whole card, not just his slot. The rows are still stored, so
    // the card can be read again and validated to get the reason.
    EXPECT_TRUE(load_lineup_cards(db, rosters).empty());
    const auto check = validate_lineup(read_lineup_card_rows(db, 3).at(3), rosters.at(3));
    EXPECT_EQ(std::get<CardRefusal>(check).text, "a player in the lineup isn't on the roster");
}

TEST_F(Cards, ADepthBackupWhoNowStartsOrLeftLoadsWithoutBackup) {
    Card card = team_card();
    // None of these backups can serve: 101 is in the batting order, 109 leaves below, and 2 isn't
    // on this roster. Each spot loses its backup but keeps its position and rest line, and the
    // card itself stays because its order and staff are intact.
    card.depth = {{P::C, 101, 80}, {P::SS, 109, 75}, {P::LF, 2, 70}};
    store_card(db, 3, card);
    db.execute("UPDATE players SET status = 'departed' WHERE id = 109");
    const ResolvedCardMap cards = load_lineup_cards(db, load_rosters(db, std::nullopt));
    EXPECT_EQ(cards.at(3).depth, (std::vector<sim::DepthSpot>{
                                     {P::C, std::nullopt, 80}, {P::SS, std::nullopt, 75}, {P::LF, std::nullopt, 70}}));
}

TEST_F(Cards, DamagedRowsStopTheLoad) {
    store_card(db, 3, team_card());
    db.execute("UPDATE lineup_cards SET position = 'P' WHERE program_id = 3 AND kind = 'order' AND slot = 2");
    // A position that can't be read raises an error, unlike a player who left, who only gets the
    // card dropped.
    EXPECT_EQ(error_text([&] { read_lineup_card_rows(db, std::nullopt); }),
              "save file is damaged: unknown position: P");
    db.execute("UPDATE lineup_cards SET position = NULL WHERE program_id = 3 AND kind = 'order' AND slot = 2");
    // The error comes even with an empty roster map, so the rows are read whether or not a roster
    // matches. rfind from 0 tests only the start of the message.
    EXPECT_EQ(error_text([&] { load_lineup_cards(db, {}); }).rfind("database error: ", 0), 0U);
}

}  // namespace
}  // namespace bt
