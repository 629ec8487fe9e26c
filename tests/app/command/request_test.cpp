#include "app/command/request.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/universes/import_files.hpp"
#include "engine/universe/universe_json.hpp"
#include "engine/universe/validate.hpp"
#include "support/thrown.hpp"

namespace bt {
namespace {

// The largest arguments a caller really sends are read whole: a universe of the most programs a
// universe may have, and three universe files at their limit.
TEST(Request, TheLargestRealArgumentsAreRead) {
    Universe universe = builtin_universe();
    for (std::size_t i = 0; universe.programs.size() < kMaxPrograms; ++i) {
        Program copy = universe.programs[i];
        copy.school += fmt::format(" {}", i);
        universe.programs.push_back(copy);
    }
    json::OrderedJson save_universe;
    save_universe["universe"] = serialize_universe(universe);
    const Json read = parse_request(save_universe.dump());
    EXPECT_EQ(read["universe"]["programs"].size(), kMaxPrograms);

    json::OrderedJson import;
    import["name"] = "Big";
    for (const char* name : {"programs.csv", "conferences.csv", "universe.json"}) {
        import["files"].push_back({{"name", name}, { "text", std::string(kMaxUniverseFileBytes, 'x') }});
    }
    const std::string text = import.dump();
    EXPECT_LT(text.size(), kMaxRequestBytes);
    EXPECT_EQ(parse_request(text)["files"].size(), 3U);
}

// A text within the byte limit that holds a value every few bytes is refused at the first value too
// many, before the rest is built.
TEST(Request, ATextOfTooManyValuesIsRefused) {
    std::string text = "{\"x\":[";
    while (text.size() + 3 < kMaxRequestBytes) text += "{},";
    text.back() = ']';
    text += '}';
    EXPECT_EQ(test::thrown_message<json::ReadError>([&] { parse_request(text); }),
              fmt::format("more than {} values at line 1 column {}", kMaxRequestValues, 3 * kMaxRequestValues + 1));
}

}  // namespace
}  // namespace bt
