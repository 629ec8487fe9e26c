/*
 * Exercises the realign command, which takes a list of conferences with their member programs and
 * rewrites the league's alignment. Each test starts from a fresh save, sends edits through the
 * call helpers and reads the tables straight back with alignment(), so the answer and the stored
 * rows are checked apart. One test makes two successful realignments in a row, the second using an
 * id the first created. The other sends requests that must be refused and compares the alignment
 * with the one taken before them.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "support/call.hpp"
#include "support/save_fixture.hpp"
#include "tests/app/league/league_programs.hpp"

namespace bt {
namespace {

// The test save with programs 4-9 added to WC: EC holds 1 and 3, WC 2 and 4-9, NC none.
struct Realign : test::SaveFixture {
    Realign() {
        for (std::int64_t id = 4; id <= 9; ++id) {
            test::add_league_program(db, {.id = id, .school = fmt::format("School {}", id), .prestige = 40 + id});
        }
        db.execute(
            "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, "
            "prestige_after, conference_id) VALUES (4, 2030, 30, 20, 15, 9, 2, 'regional', 44, 45, 2)");
        // A phase in which realign is accepted; the refusal test sets its own phase for each case.
        db.execute("UPDATE game SET phase = 'postseason_wrap'");
    }

    // Every conference as abbrev, name and member ids, in the table's id order.
    std::string alignment() {
        std::string out;
        // group_concat gives NULL for a conference without programs, hence the optional, which
        // prints as []. The inner ORDER BY fixes the order of the members, so the texts can be
        // compared whole.
        for (const auto& row : db.query("SELECT c.id, c.abbrev, c.name, "
                                        "(SELECT group_concat(id) FROM (SELECT id FROM programs WHERE conference_id = "
                                        "c.id ORDER BY id)) FROM conferences c ORDER BY c.id")) {
            const auto [id, abbrev, name, members] =
                row.as<std::int64_t, std::string, std::string, std::optional<std::string>>();
            out += fmt::format("{} {} '{}' [{}]; ", id, abbrev, name, members.value_or(""));
        }
        return out;
    }

    Answer realign(Json conferences) { return test::call(ctx, "realign", {{"conferences", std::move(conferences)}}); }
};

Json edit(Json id, std::string_view abbrev, std::string_view name, std::vector<std::int64_t> members) {
    Json out = {{"abbrev", abbrev}, {"name", name}, {"members", members}};
    // A new conference has no id key at all, rather than a null one.
    if (!id.is_null()) out["id"] = id;
    return out;
}

TEST_F(Realign, WritesTheWholeAlignmentAndAnswersTheLeague) {
    // Abbreviations and names arrive padded and are stored trimmed. NC isn't sent and stays, WC is
    // sent empty and stays too, the entry without an id becomes 4, and SKIP, both new and empty,
    // is never made.
    const OrderedJson league = test::result_of(
        ctx, "realign",
        {{"conferences",
          {edit(1, " EC ", " Eastern League\t", {1, 3, 2, 4}), edit(2, "WC", "West Conference", {}),
           edit(nullptr, "NEW", "New Conference", {5, 6, 7, 8, 9}), edit(nullptr, "SKIP", "Never Made", {})}}});
    EXPECT_EQ(alignment(),
              "1 EC 'Eastern League' [1,2,3,4]; 2 WC 'West Conference' []; 3 NC 'North Conference' []; "
              "4 NEW 'New Conference' [5,6,7,8,9]; ");
    // Conferences with programs by name, then the empty ones by name.
    std::vector<std::string> order;
    for (const auto& conference : league["conferences"]) order.push_back(conference["abbrev"]);
    EXPECT_EQ(order, (std::vector<std::string>{"EC", "NEW", "NC", "WC"}));
    EXPECT_EQ(league["editable"], true);
    // The season already played keeps the conference it was played in.
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT conference_id FROM seasons WHERE program_id = 4"), 2);

    // An emptied conference takes programs again by its id.
    test::result_of(ctx, "realign",
                    {{"conferences",
                      {edit(1, "EC", "Eastern League", {1, 2, 3, 4, 5}), edit(2, "WC", "West", {6, 7, 8, 9}),
                       edit(4, "NEW", "New Conference", {})}}});
    EXPECT_EQ(alignment(),
              "1 EC 'Eastern League' [1,2,3,4,5]; 2 WC 'West' [6,7,8,9]; 3 NC 'North Conference' []; "
              "4 NEW 'New Conference' []; ");
}

TEST_F(Realign, RefusesWithoutWriting) {
    const std::string before = alignment();
    // The first three cases fail on the phase whatever they carry: an empty list gets the phase
    // refusal in preseason but the membership refusal in development. The later cases break one
    // rule each. For example, ec clashes with EC despite the letter case, id 7 is unknown although
    // all nine programs are placed, and the last list leaves out program 9.
    const struct {
        const char* phase;
        Json conferences;
        std::string refusal;
    } cases[] = {
        {"preseason", Json::array(), "the league can change in the offseason"},
        {"regular_season", {edit(1, "", "", {})}, "the league can change in the offseason"},
        {"postseason", Json::array(), "the league can change in the offseason"},
        {"development", Json::array(), "every program belongs to exactly one conference"},
        {"recruiting",
         {edit(1, "EC", "East", {1, 2, 3, 4}), edit(nullptr, "ec", "Copy", {5, 6, 7, 8, 9})},
         "two conferences use ec"},
        {"recruiting",
         {edit(1, "EC", "East", {1, 2, 3, 4}), edit(1, "EAST", "East again", {5, 6, 7, 8, 9})},
         "EAST edits a conference listed before"},
        {"recruiting",
         {edit(1, "EC", "East", {1, 2, 3, 4, 5, 6, 7, 8, 9}), edit(7, "XC", "X", {})},
         "XC isn't in this league"},
        {"roster_attrition",
         {edit(1, "EC", "East Conference", {1, 3}), edit(2, "WC", "West Conference", {2, 4, 5, 6, 7, 8, 9})},
         "EC needs at least 4 programs"},
        {"class_rankings",
         {edit(1, "EC", "East", {1, 2, 3, 4}), edit(2, "WC", "West", {5, 6, 7, 8})},
         "every program belongs to exactly one conference"},
    };
    for (const auto& c : cases) {
        db.execute("UPDATE game SET phase = ?1", c.phase);
        EXPECT_EQ(test::error_of(realign(c.conferences)), c.refusal) << c.phase << " " << c.conferences.dump();
        // One snapshot serves all cases, since a refused request must leave the alignment as the
        // next case expects it.
        EXPECT_EQ(alignment(), before);
    }
    // This entry has no name, so it is refused as a malformed argument, with an error that names
    // the argument instead of a league rule.
    const std::string argument_error = test::error_of(realign({{{"abbrev", "EC"}, {"members", {1}}}}));
    EXPECT_NE(argument_error.find("invalid args `conferences` for command `realign`"), std::string::npos)
        << argument_error;
}

}  // namespace
}  // namespace bt
