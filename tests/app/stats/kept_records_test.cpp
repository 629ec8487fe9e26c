// The records kept as each year closes, on a seeded save with closed seasons behind its open one (made,
// not played: tests/support/closed_seasons.hpp): filed a year at a time by the season close they equal
// a recount of the whole archive, the records book reads the same from them as from the archive itself,
// and a closed year changed by hand sends the readers back to the archive until the records are filed
// again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/awards/award_selection_store.hpp"
#include "app/awards/rushmore_store.hpp"
#include "app/awards/rushmore_tallies.hpp"
#include "app/db/transaction.hpp"
#include "app/history/kept_timeline.hpp"
#include "app/history/season_archive.hpp"
#include "app/offseason/season_close.hpp"
#include "app/records/kept_leaders.hpp"
#include "app/stats/kept_records.hpp"
#include "app/stats/season_leaders.hpp"
#include "support/closed_seasons.hpp"
#include "support/new_save.hpp"

namespace bt {
namespace {

constexpr std::int64_t kUserProgram = 12;

// Each mountain's kept largest values, and the same counted from its tallies.
constexpr const char* kKeptMaxima = "SELECT * FROM rushmore_maxima ORDER BY scope, scope_id";
constexpr const char* kMaximaRecount =
    "SELECT scope, scope_id, MAX(MAX(war, 0.0)), MAX(MAX(honor_points, 0.0)), MAX(MAX(team_points, 0.0)) FROM "
    "rushmore_tallies GROUP BY scope, scope_id ORDER BY scope, scope_id";

// The lines kept beside the season lists, and the same read from the archive and the kept values.
constexpr const char* kListSeasons = "SELECT * FROM leader_list_seasons ORDER BY player_id, year, program_id";
constexpr const char* kListSeasonsRecount =
    "SELECT * FROM leader_list_seasons_recount ORDER BY player_id, year, program_id";

struct KeptRecords : ::testing::Test {
    static void SetUpTestSuite() {
        shared = new test::NewSave();
        test::NewSave& save = *shared;
        ASSERT_TRUE(save.choose_program(kUserProgram).ok);
        ASSERT_TRUE(save("advance").ok);
        year = save.db().query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
        ASSERT_TRUE(save("sim", {{"scope", "week"}}).ok);
        test::close_played_weeks_as_year_before(save.db(), year, 3, kUserProgram);
        test::write_closed_seasons(save.db(), {year - 1, 2, 1});
        ASSERT_TRUE(save("close_save").ok);
        ASSERT_TRUE(save("open_save", {{"id", save.id}}).ok);  // files the records
    }
    static void TearDownTestSuite() {
        delete shared;
        shared = nullptr;
    }

    db::Connection& db() { return shared->db(); }
    Answer call(const std::string& command, Json args) { return (*shared)(command, std::move(args)); }

    // Every kept row, in a fixed order.
    std::string kept_rows() {
        std::string rows;
        for (const char* sql :
             {"SELECT * FROM season_values ORDER BY player_id, year, program_id",
              "SELECT * FROM career_lines ORDER BY scope_id, player_id",
              "SELECT * FROM leader_lists ORDER BY span, entry, rank_key, player_id, year, program_id",
              "SELECT * FROM leader_list_bounds ORDER BY span, entry", kListSeasons,
              "SELECT * FROM season_leaders ORDER BY year, category", "SELECT * FROM timeline_years ORDER BY year",
              "SELECT * FROM timeline_stories ORDER BY year, place",
              "SELECT * FROM rushmore_tallies ORDER BY scope, scope_id, player_id", kKeptMaxima}) {
            rows += rows_of(sql);
        }
        return rows;
    }

    // The rows of a query, each value written out exactly.
    std::string rows_of(const char* sql) {
        std::string rows;
        for (const auto& row : db().query(sql)) {
            for (const db::Value& value : row.values()) {
                rows += std::visit(
                    [](const auto& v) -> std::string {
                        using V = std::decay_t<decltype(v)>;
                        if constexpr (std::is_same_v<V, db::Null>)
                            return "null";
                        else if constexpr (std::is_same_v<V, double>)
                            return fmt::format("{:a}", v);
                        else if constexpr (std::is_same_v<V, std::int64_t>)
                            return std::to_string(v);
                        else if constexpr (std::is_same_v<V, std::string>)
                            return v;
                        else
                            return "blob";
                    },
                    value);
                rows += ' ';
            }
            rows += '\n';
        }
        return rows;
    }

    // The reads answer the same from the kept records (each of them able to answer) as from the archive.
    void expect_same_reads(const std::vector<std::pair<std::string, Json>>& reads) {
        std::vector<std::string> kept;
        const std::int64_t current = db().query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
        for (const auto& [command, args] : reads) {
            if (!command.starts_with("lead")) {
                EXPECT_TRUE(open_tallies(db()).has_value());
                kept.push_back(call(command, args).value.dump());
                continue;
            }
            const auto span = json::read<records::Span>(args["span"]);
            const auto scope = json::read<Scope>(args["scope"]);
            const records::StatChoice choice =
                command == "leaders"
                    ? records::StatChoice::all()
                    : records::StatChoice::one(args["stat"].get<std::string>(), args["pitching"].get<bool>());
            const auto any_line = [](const records::LeaderLine&) {};
            const bool kept_answers =
                span.kind == records::Span::Kind::Season ? kept_year_lines(db(), *span.year, scope).has_value()
                : choice.whole() && scope.kind == ScopeKind::National
                    ? each_national_span_line(
                          db(), span, current,
                          *records::find_stat_entry(args["stat"].get<std::string>(), args["pitching"].get<bool>()),
                          any_line)
                    : kept_span_lines(db(), span, scope, current, choice, choice.limit()).has_value();
            EXPECT_TRUE(kept_answers) << command << " " << args.dump();
            kept.push_back(call(command, args).value.dump());
        }
        db().execute("UPDATE kept_records SET usable = 0 WHERE id = 1");
        for (std::size_t i = 0; i < reads.size(); ++i) {
            EXPECT_EQ(kept[i], call(reads[i].first, reads[i].second).value.dump())
                << reads[i].first << " " << reads[i].second.dump();
        }
        db().execute("UPDATE kept_records SET usable = 1 WHERE id = 1");
    }

    static inline test::NewSave* shared = nullptr;
    static inline std::int64_t year = 0;
};

// The open year's first week closed as the season close closes a year (its mountains carved from the
// tallies when `tallied`, else from every career); the faces and carvings written.
std::string close_the_open_year(db::Connection& db, std::int64_t year, bool tallied) {
    close_season_records(db, year);
    archive_player_seasons(db, year);
    select_awards(db, year);
    keep_closed_year(db, year);
    keep_timeline_year(db, year);
    if (!tallied) db.execute("UPDATE kept_records SET usable = 0 WHERE id = 1");
    update_rushmore(db, year);
    std::string carved;
    for (const auto& row : db.query("SELECT scope, scope_id, player_id, year, picked_by IS NULL FROM rushmore_faces "
                                    "ORDER BY scope, scope_id, player_id")) {
        carved +=
            row.get<std::string>(0) + fmt::format(" {} {} {} {}\n", row.get<std::int64_t>(1), row.get<std::int64_t>(2),
                                                  row.get<std::int64_t>(3), row.get<bool>(4));
    }
    for (const auto& row : db.query("SELECT year, scope, scope_id, player_id, replaced_id FROM rushmore_events ORDER "
                                    "BY rowid")) {
        carved +=
            fmt::format("{} {} {} {} {}\n", row.get<std::int64_t>(0), row.get<std::string>(1), row.get<std::int64_t>(2),
                        row.get<std::int64_t>(3), row.get<std::optional<std::int64_t>>(4).value_or(0));
    }
    return carved;
}

TEST_F(KeptRecords, FiledAYearAtATimeTheyEqualARecountOfTheArchive) {
    ASSERT_TRUE(kept_records_current(db()));
    db::Transaction tx(db());
    std::string from_every_career;
    {
        db::Transaction without(db());
        from_every_career = close_the_open_year(db(), year, false);
    }
    EXPECT_EQ(close_the_open_year(db(), year, true), from_every_career) << "the mountains carved from the tallies";
    ASSERT_TRUE(kept_records_current(db()));
    ASSERT_EQ(open_tallies(db())->year, year);
    EXPECT_EQ(rows_of(kKeptMaxima), rows_of(kMaximaRecount)) << "each mountain's largest values are its tallies'";
    EXPECT_EQ(rows_of(kListSeasons), rows_of(kListSeasonsRecount)) << "the lines of the seasons on the lists";
    EXPECT_NE(rows_of(kListSeasons), "");
    const std::string filed = kept_rows();
    // With the open year kept, no line of the book comes from box lines.
    expect_same_reads({{"history_timeline", Json::object()},
                       {"leaders", {{"span", {{"kind", "career"}}}, {"scope", {{"kind", "national"}}}}},
                       {"leaders", {{"span", {{"kind", "best_seasons"}}}, {"scope", {{"kind", "national"}}}}},
                       {"rushmore", {{"scope", {{"kind", "national"}}}}},
                       {"rushmore_carvings", {{"year", year}}}});
    rebuild_kept_records(db());
    rebuild_rushmore_tallies(db());
    rebuild_kept_timeline(db());
    EXPECT_EQ(filed, kept_rows());
    EXPECT_TRUE(open_tallies(db()).has_value());
}

TEST_F(KeptRecords, TheBookReadsTheSameFromThemAsFromTheArchive) {
    ASSERT_TRUE(kept_records_current(db()));
    const std::int64_t conference =
        db().query_value<std::int64_t>("SELECT conference_id FROM programs WHERE id = ?1", kUserProgram);
    const std::vector<Json> scopes{{{"kind", "national"}},
                                   {{"kind", "conference"}, {"id", conference}},
                                   {{"kind", "program"}, {"id", kUserProgram}}};
    const std::vector<std::pair<const char*, bool>> stats{{"HR", false},  {"OPS", false}, {"K%", false},
                                                          {"WAR", false}, {"Fld", false}, {"FIP", true},
                                                          {"WHIP", true}, {"SV", true},   {"K/BB", true}};
    std::vector<std::pair<std::string, Json>> reads;
    for (const char* span : {"best_seasons", "career"}) {
        for (const Json& scope : scopes) {
            reads.emplace_back("leaders", Json{{"span", {{"kind", span}}}, {"scope", scope}});
            for (const auto& [stat, pitching] : stats) {
                reads.emplace_back(
                    "leaderboard",
                    Json{{"span", {{"kind", span}}}, {"scope", scope}, {"stat", stat}, {"pitching", pitching}});
            }
        }
    }
    for (const std::int64_t closed : {year - 1, year - 2}) {
        const Json span{{"kind", "season"}, {"year", closed}};
        for (const Json& scope : scopes) {
            reads.emplace_back("leaders", Json{{"span", span}, {"scope", scope}});
            reads.emplace_back("leaderboard",
                               Json{{"span", span}, {"scope", scope}, {"stat", "WAR"}, {"pitching", false}});
        }
    }
    for (const Json& scope : scopes) reads.emplace_back("rushmore", Json{{"scope", scope}});
    reads.emplace_back("rushmore", Json{{"scope", {{"kind", "program"}, {"id", 1}}}});
    reads.emplace_back("rushmore_candidates", Json::object());
    reads.emplace_back("rushmore_carvings", Json{{"year", year - 1}});
    reads.emplace_back("history_timeline", Json::object());
    expect_same_reads(reads);
    // The whole national rankings run far past the places the kept lists hold.
    for (const char* span : {"best_seasons", "career"}) {
        const Answer hr =
            call("leaderboard",
                 {{"span", {{"kind", span}}}, {"scope", {{"kind", "national"}}}, {"stat", "HR"}, {"pitching", false}});
        EXPECT_GT(hr.value["batting"][0]["rows"].size(), 4 * kKeptPlaces) << span;
    }
}

// A closed season whose value followed his listed position (he has no fielding line that year) is valued
// afresh once that position has changed.
TEST_F(KeptRecords, AClosedSeasonReadsTheListedPositionsOfNow) {
    ASSERT_TRUE(kept_records_current(db()));
    db::Transaction tx(db());
    const auto [player, program, listed] =
        db().query_one(
                "SELECT s.player_id, s.program_id, p.position FROM player_seasons s JOIN players p ON p.id = "
                "s.player_id WHERE s.year = ?1 AND s.pa > 0 ORDER BY s.h DESC, s.player_id LIMIT 1",
                year - 1)
            .as<std::int64_t, std::int64_t, std::string>();
    db().execute("DELETE FROM player_fielding WHERE player_id = ?1 AND year = ?2 AND program_id = ?3", player, year - 1,
                 program);
    repair_kept_records(db());
    ASSERT_EQ(db().query_value<std::optional<std::string>>(
                  "SELECT listed FROM season_values WHERE player_id = ?1 AND year = ?2 AND program_id = ?3", player,
                  year - 1, program),
              listed);
    db().execute("UPDATE players SET position = ?1 WHERE id = ?2", listed == "C" ? "SS" : "C", player);
    const Json span{{"kind", "season"}, {"year", year - 1}};
    expect_same_reads(
        {{"leaders", Json{{"span", span}, {"scope", {{"kind", "national"}}}}},
         {"leaderboard",
          Json{{"span", span}, {"scope", {{"kind", "national"}}}, {"stat", "WAR"}, {"pitching", false}}}});
}

TEST_F(KeptRecords, AClosedYearChangedByHandIsReadFromTheArchiveUntilFiledAgain) {
    ASSERT_TRUE(kept_records_current(db()));
    db().execute(
        "UPDATE player_seasons SET hr = hr + 40 WHERE year = ?1 AND player_id = (SELECT MIN(player_id) FROM "
        "player_seasons WHERE year = ?1)",
        year - 2);
    EXPECT_FALSE(kept_records_current(db()));
    const Json args{
        {"span", {{"kind", "career"}}}, {"scope", {{"kind", "national"}}}, {"stat", "HR"}, {"pitching", false}};
    const std::string read = call("leaderboard", args).value.dump();
    repair_kept_records(db());
    EXPECT_TRUE(kept_records_current(db()));
    EXPECT_EQ(read, call("leaderboard", args).value.dump());
}

// A season on a list changed by hand is kept as it is now once the records are filed again, and a season
// that came on a list by it is kept too.
TEST_F(KeptRecords, ASeasonOnAListChangedByHandIsKeptAsItIsNow) {
    ASSERT_TRUE(kept_records_current(db()));
    db::Transaction tx(db());
    const auto entry =
        static_cast<std::int64_t>(records::find_stat_entry("HR", false) - records::stat_catalogue().data());
    const auto [player, listed_year, program] =
        db().query_one(
                "SELECT player_id, year, program_id FROM leader_lists WHERE span = ?1 AND entry = ?2 "
                "ORDER BY rank_key, player_id LIMIT 1 OFFSET 3",
                kSeasonList, entry)
            .as<std::int64_t, std::int64_t, std::int64_t>();
    db().execute(
        "UPDATE player_seasons SET hr = hr + 40, sb = sb + 70 WHERE player_id = ?1 AND year = ?2 AND "
        "program_id = ?3",
        player, listed_year, program);
    repair_kept_records(db());
    ASSERT_TRUE(kept_records_current(db()));
    EXPECT_EQ(rows_of(kListSeasons), rows_of(kListSeasonsRecount));
    const Json national{{"kind", "national"}};
    expect_same_reads(
        {{"leaderboard",
          Json{{"span", {{"kind", "best_seasons"}}}, {"scope", national}, {"stat", "HR"}, {"pitching", false}}},
         {"leaderboard",
          Json{{"span", {{"kind", "best_seasons"}}}, {"scope", national}, {"stat", "SB"}, {"pitching", false}}}});
}

// A finished career filed again with a poor season more (the national mountain's leader by WAR given one
// in the open year, at his last program) lowers the largest WAR of his program's mountain: the largest
// values of the mountains of a tally replaced are counted again from their tallies.
// A player who left after the last filing without playing the open year is found among the departures by
// the year's close, which files his tally and leaves him out of the departures, as a filing of every
// career would.
TEST_F(KeptRecords, APlayerWhoLeftWithoutPlayingTheYearIsTalliedByItsClose) {
    ASSERT_TRUE(kept_records_current(db()));
    db::Transaction tx(db());
    const auto leaving = db().query_value<std::int64_t>(
        "SELECT s.player_id FROM player_seasons s JOIN players p ON p.id = s.player_id WHERE s.year = ?1 AND "
        "p.status = 'rostered' AND p.hs_class > ?1 - 4 ORDER BY s.pa DESC, s.player_id LIMIT 1",
        year - 1);
    for (const char* table : {"player_season_totals", "player_position_totals"}) {
        db().execute(fmt::format("DELETE FROM {} WHERE player_id = ?1 AND year = ?2", table), leaving, year);
    }
    db().execute("UPDATE players SET status = 'departed' WHERE id = ?1", leaving);
    close_the_open_year(db(), year, true);
    ASSERT_EQ(open_tallies(db())->year, year);
    EXPECT_TRUE(
        db().query_value<bool>("SELECT EXISTS (SELECT 1 FROM rushmore_tallies WHERE scope = 'national' AND "
                               "player_id = ?1)",
                               leaving));
    constexpr const char* kDepartures = "SELECT player_id FROM rushmore_departures ORDER BY player_id";
    const std::string departures = rows_of(kDepartures);
    const std::string filed = kept_rows();
    rebuild_kept_records(db());
    rebuild_rushmore_tallies(db());
    ASSERT_EQ(departures, rows_of(kDepartures));
    EXPECT_EQ(filed, kept_rows());
}

TEST_F(KeptRecords, ACareerFiledAgainHasItsMountainsLargestValuesCountedAgain) {
    ASSERT_TRUE(kept_records_current(db()));
    db::Transaction tx(db());
    const auto leader = db().query_value<std::int64_t>(
        "SELECT player_id FROM rushmore_tallies WHERE scope = 'national' ORDER BY war DESC LIMIT 1");
    const auto [program, position] =
        db().query_one(
                "SELECT s.program_id, p.position FROM player_seasons s JOIN players p ON p.id = s.player_id "
                "WHERE s.player_id = ?1 ORDER BY s.year DESC LIMIT 1",
                leader)
            .as<std::int64_t, std::string>();
    const auto largest_war = [&] {
        return db().query_value<double>("SELECT war FROM rushmore_maxima WHERE scope = 'program' AND scope_id = ?1",
                                        program);
    };
    const double before = largest_war();
    ASSERT_EQ(before, db().query_value<double>("SELECT war FROM rushmore_tallies WHERE scope = 'program' AND "
                                               "scope_id = ?1 AND player_id = ?2",
                                               program, leader));
    db().execute(
        "INSERT INTO player_season_totals (year, program_id, player_id, g, pa, ab, so, p_g, p_outs, p_h, p_r, "
        "p_er, p_bb) VALUES (?1, ?2, ?3, 20, 80, 80, 60, 10, 30, 60, 50, 50, 30)",
        year, program, leader);
    db().execute(
        "INSERT INTO player_position_totals (year, program_id, player_id, position, lines, pa) VALUES (?1, ?2, "
        "?3, ?4, 20, 80)",
        year, program, leader, position);
    close_the_open_year(db(), year, true);
    ASSERT_EQ(open_tallies(db())->year, year);
    EXPECT_LT(largest_war(), before);
    EXPECT_EQ(rows_of(kKeptMaxima), rows_of(kMaximaRecount));
    const std::string filed = kept_rows();
    rebuild_kept_records(db());
    rebuild_rushmore_tallies(db());
    EXPECT_EQ(filed, kept_rows());
}

// A player who leaves after the tallies were filed is ranked from his career: the careers read as
// untallied are those of every departed player of the classes still in college who played and has no
// tally, and of those valued with their listed position.
TEST_F(KeptRecords, APlayerWhoLeavesAfterTheFilingIsRankedFromHisCareer) {
    ASSERT_TRUE(kept_records_current(db()));
    db::Transaction tx(db());
    const std::int64_t closed = year - 1;
    const auto [leaving, program] =
        db().query_one(
                "SELECT s.player_id, s.program_id FROM player_seasons s JOIN players p ON p.id = s.player_id WHERE "
                "s.year = ?1 AND p.status = 'rostered' AND p.hs_class > ?1 - 4 ORDER BY s.pa DESC, s.player_id "
                "LIMIT 1",
                closed)
            .as<std::int64_t, std::int64_t>();
    rebuild_rushmore_tallies(db());
    db().execute("UPDATE players SET status = 'departed' WHERE id = ?1", leaving);

    std::vector<std::int64_t> expected;
    for (const auto& row : db().query(
             "SELECT p.id FROM players p WHERE p.status = 'departed' AND p.hs_class > ?1 - 4 AND EXISTS (SELECT 1 "
             "FROM player_seasons s WHERE s.player_id = p.id) AND NOT EXISTS (SELECT 1 FROM rushmore_tallies t WHERE "
             "t.scope = 'national' AND t.scope_id = 0 AND t.player_id = p.id) UNION SELECT player_id FROM "
             "season_values WHERE listed IS NOT NULL ORDER BY 1",
             closed)) {
        expected.push_back(row.get<std::int64_t>(0));
    }
    EXPECT_TRUE(std::ranges::find(expected, leaving) != expected.end());
    const auto tallies = open_tallies(db());
    ASSERT_TRUE(tallies.has_value());
    const RushmoreCareers recount = load_careers_of(db(), expected);
    EXPECT_EQ(tallies->untallied.players, recount.players);
    EXPECT_EQ(tallies->untallied.seasons.size(), recount.seasons.size());
    expect_same_reads({{"rushmore", {{"scope", {{"kind", "national"}}}}},
                       {"rushmore", {{"scope", {{"kind", "program"}, {"id", program}}}}},
                       {"rushmore_candidates", Json::object()}});
}

// A save kept before the season leaders were filed has every other record standing: its timeline counts
// them from the season rows until the next opening files them.
TEST_F(KeptRecords, ASaveKeptBeforeTheSeasonLeadersGetsThemAtItsNextOpening) {
    ASSERT_TRUE(kept_records_current(db()));
    const std::string filed = kept_rows();
    const std::string timeline = call("history_timeline", Json::object()).value.dump();
    db().execute("DELETE FROM season_leaders");
    db().execute("UPDATE kept_records SET leaders_built = 0 WHERE id = 1");
    EXPECT_EQ(timeline, call("history_timeline", Json::object()).value.dump());
    repair_kept_records(db());
    EXPECT_TRUE(season_leaders_built(db()));
    EXPECT_EQ(filed, kept_rows());
    EXPECT_EQ(timeline, call("history_timeline", Json::object()).value.dump());
}

}  // namespace
}  // namespace bt
