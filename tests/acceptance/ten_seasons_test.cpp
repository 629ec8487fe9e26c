// Ten years of a new built-in save played through the command interface alone, the staff making every
// choice, with the league's rules checked after each year (and once more when each recruiting period
// closes); and the same seed played twice, which must give the same games and the same players.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/acceptance/league_invariants.hpp"
#include "tests/support/new_save.hpp"
#include "tests/support/season_signature.hpp"
#include "tests/support/year_driver.hpp"

namespace bt::test {
namespace {

constexpr int kYears = 10;
constexpr std::int64_t kFirstProgram = 1;
// Fourteen weeks of a three-game weekend series and a midweek game, as the built-in rules play them.
constexpr std::int64_t kRegularSeasonGames = 56;
constexpr std::size_t kBreachesShown = 12;

// A failure that names where it happened, the rule and the first breaches.
void expect_kept(const Breaches& breaches, const std::string& where, const char* rule) {
    if (breaches.empty()) return;
    std::string listed;
    for (std::size_t i = 0; i < breaches.size() && i < kBreachesShown; ++i) listed += "\n  " + breaches[i];
    if (breaches.size() > kBreachesShown)
        listed += fmt::format("\n  ... and {} more", breaches.size() - kBreachesShown);
    ADD_FAILURE() << where << ": " << rule << " broken " << breaches.size() << " times:" << listed;
}

CommandCall calls_of(NewSave& save) {
    return [&save](const std::string& name, const json::Json& args) { return save(name, args); };
}

class LongRun : public ::testing::Test {
protected:
    NewSave save;
    db::Connection& db = save.db();

    std::int64_t value(const char* sql) { return db.query_value<std::int64_t>(sql); }

    std::string where(std::int64_t year) {
        return fmt::format("year {}, the user coaching program {}", year,
                           value("SELECT user_program_id FROM game WHERE id = 1"));
    }

    // The rules that hold at any preseason.
    void expect_rosters_whole(const std::string& at, std::int64_t season) {
        expect_kept(rosters_over_limit(db), at, "rosters within their limits");
        expect_kept(programs_unable_to_field(db), at, "every program fields a lineup and a rotation");
        expect_kept(classes_out_of_range(db, season), at, "nobody rostered past his fourth season");
        expect_kept(cards_naming_others(db), at, "lineup cards name their own players");
        expect_kept(depth_charts_naming_others(db), at, "depth charts name their own players");
        expect_kept(commitments_naming_others(db), at, "commitments name their own players");
        expect_kept(database_damaged(db), at, "the database is whole");
    }
};

TEST_F(LongRun, TenYearsKeepTheLeagueWhole) {
    ASSERT_TRUE(save.choose_program(kFirstProgram).ok);
    expect_rosters_whole(where(value("SELECT year FROM game")) + ", before play", value("SELECT year FROM game"));
    RosterPlaces last_season = load_roster_places(db);

    for (int played = 0; played < kYears; ++played) {
        const std::int64_t year = value("SELECT year FROM game");
        YearHooks hooks;
        hooks.entering = [&](std::string_view phase) {
            if (phase != "postseason_wrap") return;
            expect_kept(regular_season_not_played(db, year, kRegularSeasonGames), where(year),
                        "every program plays its regular season once");
            expect_kept(postseason_not_decided(db, year), where(year), "one champion, every bracket decided");
        };
        hooks.recruiting_closed = [&] {
            const std::string at = where(year) + ", recruiting closed";
            expect_kept(rosters_not_filled(db), at, "every roster filled to its limit");
            expect_kept(signings_not_rostered(db, year), at, "the signed class is rostered where it signed");
        };
        try {
            play_year(calls_of(save), hooks);
        } catch (const std::exception& e) {
            FAIL() << where(year) << ": " << e.what();
        }

        const std::int64_t season = year + 1;
        const std::string at = where(year) + ", after the year";
        expect_rosters_whole(at, season);
        const RosterPlaces this_season = load_roster_places(db);
        expect_kept(classes_not_moved_on(last_season, this_season, season), at,
                    "classes move on and newcomers arrive as freshmen");
        last_season = this_season;
        if (HasFailure()) return;
    }
}

// A coach who has failed at his program for three seasons before this one is fired at its review; the
// year goes on at the program whose offer he takes.
TEST_F(LongRun, AFiredCoachTakesAnOfferAndTheYearGoesOn) {
    ASSERT_TRUE(save.choose_program(kFirstProgram).ok);
    const std::int64_t year = value("SELECT year FROM game");
    YearHooks hooks;
    hooks.entering = [&](std::string_view phase) {
        if (phase == "postseason") save.fail_head_coach_for_three_seasons(kFirstProgram, year);
    };
    ASSERT_NO_THROW(play_year(calls_of(save), hooks));
    EXPECT_EQ(value("SELECT year FROM game"), year + 1);
    EXPECT_EQ(value("SELECT program_id FROM coaches WHERE id = (SELECT coach_id FROM evaluations WHERE outcome = "
                    "'fired' AND program_id = 1 AND year = (SELECT year - 1 FROM game))"),
              value("SELECT user_program_id FROM game"));
    EXPECT_NE(value("SELECT user_program_id FROM game"), kFirstProgram);
}

// What two years of a seed leave behind: each season's signature at its end, and the players table.
struct TwoYears {
    std::vector<std::uint64_t> signatures;
    std::uint64_t players = 0;
};

TwoYears play_two_years(const std::string& name) {
    NewSave save(kNewSaveSeed, name);
    db::Connection& db = save.db();
    TwoYears result;
    EXPECT_TRUE(save.choose_program(kFirstProgram).ok);
    for (int played = 0; played < 2; ++played) {
        const auto year = db.query_value<std::int64_t>("SELECT year FROM game");
        YearHooks hooks;
        hooks.entering = [&](std::string_view phase) {
            if (phase == "postseason_wrap") result.signatures.push_back(season_signature(db, year));
        };
        play_year(calls_of(save), hooks);
    }
    result.players = rows_hash(db, "SELECT * FROM players ORDER BY id");
    return result;
}

TEST(SameSeed, TwoSavesOfOneSeedPlayTheSameTwoYears) {
    const TwoYears first = play_two_years("Same Seed One");
    const TwoYears second = play_two_years("Same Seed Two");
    ASSERT_EQ(first.signatures.size(), 2u);
    EXPECT_EQ(first.signatures, second.signatures) << "the seasons' games";
    EXPECT_EQ(first.players, second.players) << "the players table";
}

}  // namespace
}  // namespace bt::test
