// Awards and Mount Rushmore through the command interface: two seasons closed through `advance`,
// each year's awards and ceremony, the mountains carved after the second, a pick and an unpick; the
// save reopened unchanged, and a copy without these tables rebuilt on opening to the same rows.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/saves/saves_folder.hpp"
#include "season_steps.hpp"
#include "support/new_save.hpp"

namespace bt {
namespace {

using Rows = std::vector<std::string>;

// Each table in its stored order (the faces, a table without row ids, by their key).
constexpr const char* kTables[] = {
    "SELECT year, kind, IFNULL(conference_id, -1), team, IFNULL(slot, ''), player_id, program_id FROM awards "
    "ORDER BY rowid",
    "SELECT year, kind, IFNULL(conference_id, -1), rank, player_id, program_id FROM award_finalists ORDER BY rowid",
    "SELECT year, IFNULL(conference_id, -1), rank, coach_id, program_id FROM coach_awards ORDER BY rowid",
    "SELECT scope, scope_id, player_id, year, IFNULL(picked_by, -1) FROM rushmore_faces",
    "SELECT year, scope, scope_id, player_id, IFNULL(replaced_id, -1), IFNULL(picked_by, -1) FROM rushmore_events "
    "ORDER BY rowid",
};

// Every row of the five tables, each as one text, in stored order.
Rows snapshot(db::Connection& db) {
    // The texts hold integers and strings; a value of another type would add nothing. That's why
    // the queries turn NULL into -1 or an empty text: a missing conference then shows as -1 in the
    // row and can't be confused with a real id.
    Rows rows;
    for (const char* sql : kTables) {
        for (const auto& row : db.query(sql)) {
            std::string text;
            for (const auto& value : row.values()) {
                if (const auto* i = std::get_if<std::int64_t>(&value)) text += std::to_string(*i) + " ";
                if (const auto* s = std::get_if<std::string>(&value)) text += *s + " ";
            }
            rows.push_back(text);
        }
    }
    return rows;
}

// Closes whatever save is open before opening the one with this id, so it serves both to reload a
// save and to switch back from another.
void reopen(test::NewSave& save, const std::string& id) {
    ASSERT_TRUE(save("close_save").ok);
    const Answer answer = save("open_save", {{"id", id}});
    ASSERT_TRUE(answer.ok) << test::error_of(answer);
}

TEST(AwardsAcceptance, TwoSeasonsOfAwardsAndMountains) {
    test::NewSave save;
    ASSERT_TRUE(save.choose_program(1).ok);
    // The starting year is read from the save, so the test doesn't depend on which year a new save
    // begins in.
    const std::int64_t first = save.db().query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");

    for (const std::int64_t year : {first, first + 1}) {
        test::close_season(save, year);
        // A fatal assertion inside a helper ends only that helper. Without this check the loop
        // would go on with a season that never closed.
        if (::testing::Test::HasFatalFailure()) return;
        const Answer awards = save("awards", {{"year", year}});
        ASSERT_TRUE(awards.ok) << test::error_of(awards);
        ASSERT_FALSE(awards.value.empty());
        EXPECT_EQ(awards.value[0]["kind"], "player_of_year");
        EXPECT_TRUE(awards.value[0]["conference_id"].is_null());

        const Answer ceremony = save("award_ceremony", {{"year", year}});
        ASSERT_TRUE(ceremony.ok) << test::error_of(ceremony);
        EXPECT_EQ(ceremony.value["finalists"][0]["kind"], "player_of_year");
        ASSERT_FALSE(ceremony.value["coach_finalists"].empty());
        EXPECT_TRUE(ceremony.value["coach_finalists"][0]["conference_id"].is_null());
        for (const auto& award : ceremony.value["awards"]) {
            // An award of the ceremony is either national or of the one conference the ceremony
            // names.
            EXPECT_TRUE(award["conference_id"].is_null() || award["conference_id"] == ceremony.value["conference_id"]);
        }
        // Only the first year is finished and rolled over. The second stays just closed, and
        // everything after the loop works on that state.
        if (year == first) {
            EXPECT_EQ(save.db().query_value<std::int64_t>("SELECT COUNT(*) FROM rushmore_faces"), 0)
                << "no career has two seasons yet";
            test::finish_year(save);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

    // After the second season the mountains have faces, each with its carving event.
    const std::int64_t second = first + 1;
    // Used until close_save below. Later queries ask save.db() again, since another save may be
    // open by then.
    db::Connection& db = save.db();
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM rushmore_faces WHERE scope = 'national'"), 4);
    // No faces existed after the first season, so the counts match when each face was carved once
    // and none has been replaced.
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM rushmore_events"),
              db.query_value<std::int64_t>("SELECT COUNT(*) FROM rushmore_faces"));
    const Answer national = save("rushmore", {{"scope", {{"kind", "national"}}}});
    ASSERT_TRUE(national.ok) << test::error_of(national);
    EXPECT_EQ(national.value["faces"].size(), 4U);
    EXPECT_EQ(national.value["seasons"], 2);
    // Only the user's own program mountain can be edited, as the read of program 1 further down
    // shows.
    EXPECT_FALSE(national.value["editable"].get<bool>());
    const Answer carvings = save("rushmore_carvings", {{"year", second}});
    ASSERT_TRUE(carvings.ok) << test::error_of(carvings);
    ASSERT_FALSE(carvings.value.empty());
    EXPECT_EQ(carvings.value[0]["scope"], "national");

    // The copy made now, with the five tables emptied, is rebuilt on opening.
    const Rows closed = snapshot(db);
    // The snapshot is taken first and the save closed before its file is copied, because copying
    // an SQLite file still in use can catch it in the middle of a write.
    ASSERT_TRUE(save("close_save").ok);
    // The copy lies in the saves folder under the id `copy`, which is how open_save finds it
    // below.
    const std::filesystem::path copy = save_file_path(saves_folder(), "copy");
    std::filesystem::copy_file(save.file(), copy);
    {
        // The inner block ends this connection before open_save opens the same file.
        db::Connection emptied = db::Connection::open(copy, db::OpenMode::ReadWriteCreate);
        emptied.execute_script(
            "DELETE FROM awards; DELETE FROM award_finalists; DELETE FROM coach_awards; DELETE FROM rushmore_faces; "
            "DELETE FROM rushmore_events;");
    }
    ASSERT_TRUE(save("open_save", {{"id", "copy"}}).ok);
    // Four of the five queries sort by rowid, so the rebuilt rows must match in the order they
    // were written as well as in content.
    EXPECT_EQ(snapshot(save.db()), closed);
    // Leaves the copy and returns to the original save, where the pick and unpick below take
    // place.
    reopen(save, save.id);
    EXPECT_EQ(snapshot(save.db()), closed) << "reopening changes nothing";

    // A pick on the user's own mountain, then its unpick.
    const Answer candidates = save("rushmore_candidates");
    ASSERT_TRUE(candidates.ok) << test::error_of(candidates);
    const Answer mine = save("rushmore", {{"scope", {{"kind", "program"}, {"id", 1}}}});
    ASSERT_TRUE(mine.ok);
    EXPECT_TRUE(mine.value["editable"].get<bool>());
    std::optional<std::int64_t> pick;
    // Takes the first candidate who isn't a face yet. The candidates include players already on
    // the mountain, and picking one of those is refused.
    for (const auto& c : candidates.value) {
        const auto id = c["player_id"].get<std::int64_t>();
        bool on_mountain = false;
        for (const auto& f : mine.value["faces"]) on_mountain = on_mountain || f["player_id"] == id;
        if (!on_mountain) {
            pick = id;
            break;
        }
    }
    ASSERT_TRUE(pick) << "program 1 has a finished career off its mountain";
    // A full mountain has four faces and a pick must then name the one to replace, here the last
    // shown. With three or fewer, replaceId stays null and the pick takes a free place.
    Json args{{"playerId", *pick}, {"replaceId", nullptr}};
    if (mine.value["faces"].size() == 4) args["replaceId"] = mine.value["faces"][3]["player_id"];
    const Answer picked = save("rushmore_pick", args);
    ASSERT_TRUE(picked.ok) << test::error_of(picked);
    EXPECT_TRUE(picked.value.is_null());
    const Answer after = save("rushmore", {{"scope", {{"kind", "program"}, {"id", 1}}}});
    bool shown = false;
    for (const auto& f : after.value["faces"]) {
        if (f["player_id"] == *pick) {
            shown = true;
            // The view gives the name of the coach who picked, where the table holds his id.
            EXPECT_EQ(f["picked_by"], "Ada Park");
        }
    }
    EXPECT_TRUE(shown);
    // No replaceId is given, and still the answer is that he's on the mountain already: that check
    // comes before the one for a full mountain.
    EXPECT_EQ(test::error_of(save("rushmore_pick", {{"playerId", *pick}})), "he's already on the mountain");

    const Answer unpicked = save("rushmore_unpick", {{"playerId", *pick}});
    ASSERT_TRUE(unpicked.ok) << test::error_of(unpicked);
    // The pick above was the only one in the save, so no picked face may remain.
    EXPECT_EQ(save.db().query_value<std::int64_t>("SELECT COUNT(*) FROM rushmore_faces WHERE picked_by IS NOT NULL"),
              0);
    // The refusal is the same whether the player has left the mountain or is back on it as a
    // carved face, so the test needn't know which happened.
    EXPECT_EQ(test::error_of(save("rushmore_unpick", {{"playerId", *pick}})), "that face wasn't picked");
}

}  // namespace
}  // namespace bt
