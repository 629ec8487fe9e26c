// Random and hostile arguments to every command through the real dispatcher, with a save open and
// ordinary play mixed in: every call is answered once, with a result or a refusal, and the save file
// stays whole.

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <random>
#include <set>

#include "app/command/command_signatures.hpp"
#include "app/command/dispatcher.hpp"
#include "app/db/save_db.hpp"
#include "app/universes/import_files.hpp"
#include "engine/text/name_limit.hpp"
#include "tests/support/new_save.hpp"

namespace bt {
namespace {

// Commands whose valid arguments would start hours of play or replace the open save: they get only
// arguments they refuse (a universe that is not one).
const std::set<std::string_view> kRefusedOnly = {"create_save"};

// Values a hostile caller might send in place of any argument.
std::vector<Json> hostile_values() {
    std::vector<Json> values = {
        nullptr,
        true,
        false,
        0,
        1,
        2,
        -1,
        7,
        310,
        2147483647,
        -2147483648LL,
        9223372036854775807LL,
        std::numeric_limits<std::int64_t>::min(),
        18446744073709551615ULL,
        0.5,
        -1e308,
        1e308,
        "",
        "day",
        "x",
        "builtin",
        "other-save",
        "../../../etc/passwd",
        "a/b",
        ".",
        "'; DROP TABLE game; --",
        "\u00e9\u00e8\u4e2d\U0001F600",
        std::string(1, '\0') + "nul",
        std::string(5000, 'w'),
        // Names and texts far over their limits.
        std::string(text::kMaxNameChars + 1, 'n'),
        std::string(300'000, 'N'),
        Json::array({Json{{"name", "programs.csv"}, {"text", std::string(kMaxUniverseFileBytes + 1, 'x')}}}),
        Json{{"name", std::string(200'000, 'U')},
             {"naming", Json::object()},
             {"conferences", Json::array()},
             {"programs", Json::array()}},
        Json::array({Json{{"abbrev", "LONG"}, {"name", std::string(200'000, 'c')}, {"members", Json::array({1, 2})}}}),
        // Records with a misspelt key.
        Json{{"feild", 32}},
        Json{{"fullscreen", true}, {"reduced_motion", true}},
        Json{{"kind", "program"}, {"id", 1}, {"ids", 2}},
        Json::array({Json{{"player_id", 1}, {"postion", "C"}}}),
        Json::array(),
        Json::object(),
        Json::array({1, 2, 3}),
        Json::array({"a", nullptr, true}),
        Json{{"id", -1}, {"name", ""}},
        Json{{"files", Json::array({Json{{"name", "universe.json"}, {"text", "["}}})}},
    };
    Json deep = Json::array();
    for (int i = 0; i < 200; ++i) deep = Json::array({deep});
    values.push_back(deep);
    Json wide = Json::array();
    for (int i = 0; i < 2000; ++i) wide.push_back(i);
    values.push_back(wide);
    return values;
}

// The arguments of one call: usually an object naming some of the command's keys (and sometimes a
// key it does not have), now and then no object at all.
Json random_args(const CommandSignature& signature, const std::vector<Json>& values, std::mt19937_64& rng) {
    const auto pick = [&] { return values[rng() % values.size()]; };
    if (rng() % 20 == 0) return pick();
    Json args = Json::object();
    for (const std::string_view key : signature.keys) {
        if (rng() % 6 != 0) args[std::string(key)] = pick();
    }
    if (rng() % 8 == 0) args["unexpected"] = pick();
    // A key of the command with one letter's case changed.
    if (!signature.keys.empty() && rng() % 10 == 0) {
        std::string misspelt(signature.keys[rng() % signature.keys.size()]);
        misspelt[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(misspelt[0])));
        args[misspelt] = pick();
    }
    if (kRefusedOnly.contains(signature.name)) args["universe"] = Json::object();
    return args;
}

// Counts the answers of the calls sent, and lets the test wait for all of them.
struct Answers {
    std::mutex mutex;
    std::condition_variable done;
    std::vector<int> count;
    std::vector<AnswerText> last;
    std::size_t pending = 0;

    std::function<void(AnswerText)> respond(std::size_t index) {
        return [this, index](AnswerText answer) {
            const std::lock_guard lock(mutex);
            ++count[index];
            last[index] = std::move(answer);
            --pending;
            done.notify_all();
        };
    }
};

TEST(CommandFuzz, EveryCallIsAnsweredOnceAndTheSaveStaysWhole) {
    test::NewSave save;
    Context& ctx = save.harness.ctx;
    const std::string save_id = save("game_state").value["save_id"].get<std::string>();
    const std::vector<Json> values = hostile_values();
    const std::vector<CommandSignature>& signatures = command_signatures();
    // Ordinary play between the hostile calls: reads, a day of play, closing and opening the save.
    const std::vector<std::pair<std::string, Json>> flows = {
        {"game_state", Json::object()},       {"list_saves", Json::object()},    {"sim", {{"scope", "day"}}},
        {"standings", Json::object()},        {"close_save", Json::object()},    {"open_save", {{"id", save_id}}},
        {"lineup", Json::object()},           {"list_programs", Json::object()}, {"open_save", {{"id", save_id}}},
        {"recruiting_state", Json::object()},
    };

    constexpr std::size_t kCalls = 2000;
    constexpr std::size_t kBatch = 12;  // calls in flight at once
    std::mt19937_64 rng(0xF022);
    Answers answers;
    answers.count.assign(kCalls, 0);
    answers.last.assign(kCalls, AnswerText{});
    std::vector<std::string> names(kCalls);
    for (std::size_t i = 0; i < kCalls; ++i) {
        Call call;
        if (i % 25 == 24) {
            const auto& [name, args] = flows[(i / 25) % flows.size()];
            call.name = name;
            call.args = args;
        } else {
            // A command without arguments has little to refuse and some read the whole league: it is
            // drawn a quarter as often as the others.
            const CommandSignature* drawn = &signatures[rng() % signatures.size()];
            while (drawn->keys.empty() && rng() % 4 != 0) drawn = &signatures[rng() % signatures.size()];
            const CommandSignature& signature = *drawn;
            call.name = std::string(signature.name);
            call.args = random_args(signature, values, rng);
        }
        names[i] = call.name;
        {
            const std::lock_guard lock(answers.mutex);
            ++answers.pending;
        }
        call.respond = answers.respond(i);
        dispatch(ctx, std::move(call));
        if (i % kBatch == kBatch - 1 || i + 1 == kCalls) {
            std::unique_lock lock(answers.mutex);
            ASSERT_TRUE(answers.done.wait_for(lock, std::chrono::minutes(5), [&] { return answers.pending == 0; }))
                << "unanswered calls after call " << i;
        }
    }

    for (std::size_t i = 0; i < kCalls; ++i) {
        ASSERT_EQ(answers.count[i], 1) << "call " << i << " (" << names[i] << ")";
        const AnswerText& a = answers.last[i];
        if (!a.ok) {
            const std::string& text = a.text;
            EXPECT_FALSE(text.empty()) << names[i];
            EXPECT_FALSE(text.starts_with("internal error")) << names[i] << ": " << text;
        }
    }

    ASSERT_TRUE(save("close_save").ok);
    db::Connection check = db::open_save_readonly(save.file());
    EXPECT_EQ(check.query_value<std::string>("PRAGMA integrity_check"), "ok");
    EXPECT_FALSE(check.query_optional("PRAGMA foreign_key_check").has_value());
    // No oversized name got into the save, nor an oversized file into the universes folder.
    EXPECT_LE(check.query_value<std::int64_t>(
                  "SELECT MAX(n) FROM (SELECT MAX(length(school)) AS n FROM programs UNION ALL "
                  "SELECT MAX(length(nickname)) FROM programs UNION ALL SELECT MAX(length(name)) FROM conferences "
                  "UNION ALL SELECT MAX(length(first_name)) FROM coaches UNION ALL SELECT MAX(length(last_name)) "
                  "FROM coaches)"),
              static_cast<std::int64_t>(text::kMaxNameChars));
    const std::filesystem::path universes = save.home.data_folder() / "universes";
    if (std::filesystem::exists(universes)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(universes)) {
            if (entry.is_regular_file()) {
                EXPECT_LE(entry.file_size(), kMaxUniverseFileBytes) << entry.path();
            }
        }
    }
}

}  // namespace
}  // namespace bt
