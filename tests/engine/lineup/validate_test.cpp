/*
 * Checks validate_lineup, which turns a card of player ids into places in the roster's lists or
 * answers with one refusal. Tests start from valid_card, which fits the roster built here, and
 * change what they need. refusal and resolved each unpack one side of the result. The depth chart
 * is treated differently from the rest: bad entries are dropped or lose their backup, and never
 * refuse the card.
 */
#include "engine/lineup/validate.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "tests/engine/sim/manager/players.hpp"

namespace bt {
namespace {

using P = Position;

// Hitters 1-9 listed C to DH (index = id - 1), bench hitters 10 (SS) and 11 (C); pitchers 21-24 SP and
// 25-26 RP (index = id - 21).
ProgramRoster roster() {
    // The casts rely on Position starting with the nine lineup spots, C as 0 through DH as 8.
    // Hitters and pitchers are separate lists, so index 0 is hitter 1 in one and pitcher 21 in the
    // other.
    ProgramRoster r;
    for (std::int64_t id = 1; id <= 9; ++id) r.hitters.push_back(test::hitter(id, static_cast<P>(id - 1)));
    r.hitters.push_back(test::hitter(10, P::SS, 45.0));
    r.hitters.push_back(test::hitter(11, P::C, 45.0));
    for (std::int64_t id = 21; id <= 26; ++id) r.pitchers.push_back(test::pitcher(id, id <= 24 ? P::SP : P::RP));
    return r;
}

// Each of hitters 1-9 at his listed spot, batting in id order.
Card valid_card() {
    Card card;
    for (std::int64_t id = 1; id <= 9; ++id) card.order.push_back({id, static_cast<P>(id - 1)});
    card.rotation = {21, 22, 23, 24};
    card.closer = 25;
    card.setup = 26;
    return card;
}

std::string_view refusal(const Card& card, const ProgramRoster& r = roster()) {
    const CardCheck check = validate_lineup(card, r);
    // get_if gives null when the check holds a resolved card, which is reported as "(passed)".
    const auto* refused = std::get_if<CardRefusal>(&check);
    return refused ? refused->text : std::string_view("(passed)");
}

ResolvedCard resolved(const Card& card) {
    const CardCheck check = validate_lineup(card, roster());
    // An ASSERT can't be used in a function that returns a value, so a refused card is recorded as
    // a failure and an empty card is returned.
    EXPECT_TRUE(std::holds_alternative<ResolvedCard>(check)) << refusal(card);
    return std::holds_alternative<ResolvedCard>(check) ? std::get<ResolvedCard>(check) : ResolvedCard{};
}

TEST(ValidateLineup, AValidCardResolvesToRosterPlaces) {
    const ResolvedCard card = resolved(valid_card());
    // Stops here on a wrong size, since the loop below indexes nine places.
    ASSERT_EQ(card.order.size(), 9U);
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(card.order[i], (sim::Assignment{i, static_cast<P>(i)}));
    EXPECT_EQ(card.rotation, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(card.closer, 4U);
    EXPECT_EQ(card.setup, 5U);
    const sim::PitchingCard pitching = pitching_card(card);
    EXPECT_EQ(pitching.rotation, card.rotation);
    EXPECT_EQ(pitching.closer, card.closer);
    EXPECT_EQ(pitching.setup, card.setup);
}

TEST(ValidateLineup, TheFirstFailingCheckIsTheAnswer) {
    struct Case {
        const char* name;
        std::function<void(Card&)> change;
        std::string_view text;
    };
    // clang-format off
    const Case cases[]{
        {"a player of another program", [](Card& c) { c.order[3].player_id = 99; },
         "a player in the lineup isn't on the roster"},
        {"a pitcher batting, before the size check", [](Card& c) { c.order.push_back({21, P::DH}); },
         "a player in the lineup isn't on the roster"},
        {"eight slots", [](Card& c) { c.order.pop_back(); }, "a lineup needs nine hitters"},
        {"eight slots with a repeat", [](Card& c) { c.order.pop_back(); c.order[0].player_id = 2; },
         "a lineup needs nine hitters"},
        {"ten slots", [](Card& c) { c.order.push_back({10, P::SS}); }, "a lineup needs nine hitters"},
        {"one hitter twice", [](Card& c) { c.order[8].player_id = 1; }, "a player can only bat once"},
        {"a slot at SP", [](Card& c) { c.order[8].position = P::SP; },
         "every position and DH needs exactly one player"},
        {"two catchers", [](Card& c) { c.order[1].position = P::C; },
         "every position and DH needs exactly one player"},
        {"a starter not on the roster, before the count", [](Card& c) { c.rotation = {21, 22, 23, 24, 7}; },
         "a starter isn't on the roster"},
        {"a hitter in the rotation", [](Card& c) { c.rotation[2] = 1; }, "a starter isn't on the roster"},
        {"five starters", [](Card& c) { c.rotation.push_back(25); }, "the rotation needs four starters"},
        {"no starters", [](Card& c) { c.rotation.clear(); }, "the rotation needs four starters"},
        {"one starter twice", [](Card& c) { c.rotation[3] = 21; }, "a pitcher can only start once in the rotation"},
        {"a closer of another program", [](Card& c) { c.closer = 99; }, "the closer isn't on the roster"},
        {"a starter closing, before the setup man", [](Card& c) { c.closer = 22; c.setup = 99; },
         "the closer can't also start"},
        {"a setup man of another program", [](Card& c) { c.setup = 5; }, "the setup man isn't on the roster"},
        {"a starter as setup man", [](Card& c) { c.setup = 24; }, "the setup man can't also start"},
        {"the closer as setup man", [](Card& c) { c.setup = 25; }, "the setup man can't also close"},
        {"an order problem before a rotation problem", [](Card& c) { c.order.pop_back(); c.rotation.clear(); },
         "a lineup needs nine hitters"},
        {"no closer and no setup man", [](Card& c) { c.closer.reset(); c.setup.reset(); }, "(passed)"},
        {"a setup man without a closer", [](Card& c) { c.closer.reset(); }, "(passed)"},
        {"a bad depth chart never fails", [](Card& c) { c.depth = {{P::SP, 21, 200}, {P::C, 1, 255}}; }, "(passed)"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A fresh card for each case keeps one change from leaking into the next. The order is
        // judged first, then the rotation, the closer and the setup man. Within the order, roster
        // membership comes before the count, then repeated players, then positions: a tenth slot
        // holding pitcher 21 is refused for the pitcher, not for the size.
        Card card = valid_card();
        c.change(card);
        EXPECT_EQ(refusal(card), c.text) << c.name;
    }
}

TEST(ValidateLineup, AnEmptyRosterListRefusesAtTheFirstCheck) {
    EXPECT_EQ(refusal(valid_card(), ProgramRoster{}), "a player in the lineup isn't on the roster");
    // With no slots there is no player to look up, so the membership check passes and the count
    // refuses.
    EXPECT_EQ(refusal(Card{}, ProgramRoster{}), "a lineup needs nine hitters");  // depth rows only
}

TEST(ValidateLineup, ACardWithoutDepthEntriesGetsTheStaffChart) {
    const Card card = valid_card();
    const ResolvedCard r = resolved(card);
    // The default chart is built from the resolved order, whose players are list indexes rather
    // than ids.
    EXPECT_EQ(r.depth, sim::default_depth_chart(roster().hitters, r.order));
    EXPECT_EQ(r.depth.size(), 9U);
}

TEST(ValidateLineup, DepthEntriesResolveInFillOrderAndDropBackupsWhoCannotServe) {
    Card card = valid_card();
    // Eight entries give six spots: the second C and the SP entry disappear, and spots without an
    // entry aren't added. A backup has to be a hitter on the roster who isn't in the lineup;
    // otherwise the spot stays, with its rest line but no backup.
    card.depth = {
        {P::LF, 10, 80},  // a bench hitter: kept
        {P::C, 11, 101},  // the rest line is held at 100
        {P::C, 10, 50},   // a second entry for C: not looked at
        {P::SS, 3, 70},   // a starter as backup: none
        {P::CF, 99, 65},  // no longer rostered: none
        {P::DH, 21, 40},  // a pitcher: none
        {P::SP, 10, 90},  // not a lineup spot: not looked at
        {P::FirstBase, std::nullopt, 0},
    };
    // Backups are now indexes into the hitters, so player 11 becomes 10 and player 10 becomes 9.
    // The spots come in the order they are filled, not the order in which the card lists them.
    const std::vector<sim::DepthSpot> expected{
        {P::C, 10, 100}, {P::SS, std::nullopt, 70},       {P::CF, std::nullopt, 65},
        {P::LF, 9, 80},  {P::FirstBase, std::nullopt, 0}, {P::DH, std::nullopt, 40},
    };
    EXPECT_EQ(resolved(card).depth, expected);
}

}  // namespace
}  // namespace bt
