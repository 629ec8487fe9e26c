/*
 * Checks how a save's names are chosen from its stored naming text and its universe. Most cases
 * hand both texts straight to choose_naming, and the last one reads them from the game row through
 * load_naming.
 */
#include "app/game/naming_store.hpp"

#include <gtest/gtest.h>

#include "engine/universe/universe_json.hpp"
#include "support/app_error.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

using Text = std::optional<std::string>;

const Text kRealWorld = "Real World 2027";

Naming with_playoff(Naming naming, std::string playoff) {
    naming.playoff = std::move(playoff);
    return naming;
}

TEST(ChooseNaming, WithoutAStoredNamingTheUniverseDecides) {
    EXPECT_EQ(choose_naming(std::nullopt, kRealWorld), real_world_naming());
    EXPECT_EQ(real_world_naming().playoff, "NCAA Tournament");
    // The universe must match exactly, letter case included; any of these, or none at all, gives
    // the default names.
    for (const Text& universe : {Text("real world 2027"), Text("Fictional D1"), Text()}) {
        EXPECT_EQ(choose_naming(std::nullopt, universe), default_naming()) << universe.value_or("NULL");
    }
}

TEST(ChooseNaming, AStoredNamingOverridesKeyByKey) {
    const Text only_playoff = R"({"playoff":"The Dance"})";
    EXPECT_EQ(choose_naming(only_playoff, "Fictional D1"), with_playoff(default_naming(), "The Dance"));
    EXPECT_EQ(choose_naming(only_playoff, kRealWorld), with_playoff(real_world_naming(), "The Dance"));
    // An array reads by position over the default names, with no real-world merge.
    Naming two = with_playoff(default_naming(), "A");
    two.series = "B";
    EXPECT_EQ(choose_naming(R"(["A","B"])", kRealWorld), two);
    // A complete stored object leaves no key open, so the default names stand even in the
    // real-world universe.
    EXPECT_EQ(choose_naming(serialize_naming(default_naming()).dump(), kRealWorld), default_naming());
}

TEST(ChooseNaming, AStoredNamingThatDoesNotReadDamagesTheSave) {
    // The columns point at the last character read: the closing quote of "National" is the 10th,
    // null ends at the 15th, and the second playoff key closes at the 24th.
    const auto error = [](const char* text) { return test::error_text([&] { choose_naming(text, kRealWorld); }); };
    EXPECT_EQ(error(R"("National")"),
              "save file is damaged: invalid type: string \"National\", expected struct Naming at line 1 column 10");
    EXPECT_EQ(error(R"({"playoff":null})"),
              "save file is damaged: invalid type: null, expected a string at line 1 column 15");
    EXPECT_EQ(error(R"({"playoff":"a","playoff":"b"})"),
              "save file is damaged: duplicate field `playoff` at line 1 column 24");
    EXPECT_EQ(error("{").rfind("save file is damaged: syntax error while parsing object key", 0), 0u);
}

TEST(LoadNaming, ReadsTheGameRow) {
    Session session;
    test::TestSave save(session);
    EXPECT_EQ(load_naming(save.db()), default_naming());
    // One stored key replaces its real-world name, and the other names still come from the
    // universe.
    save.db().execute("UPDATE game SET universe = 'Real World 2027', naming = '{\"series_short\":\"Series\"}'");
    Naming expected = real_world_naming();
    expected.series_short = "Series";
    EXPECT_EQ(load_naming(save.db()), expected);
}

}  // namespace
}  // namespace bt
