// Seeded random inputs for the readers of universe files: every input gives a universe or a problem
// (or the JSON reader's error), never a crash. Run under the sanitizer build too.

#include <gtest/gtest.h>

#include <random>

#include "engine/data/embedded.hpp"
#include "engine/universe/import.hpp"
#include "engine/universe/universe_json.hpp"

namespace bt {
namespace {

// A few bytes of the seed text changed, dropped or repeated, with CSV and JSON punctuation favoured.
std::string mutate(std::string text, std::mt19937_64& rng) {
    static const std::string alphabet = ",\"\n\r \t{}[]:#-.0123456789eEaZ\xC3\xA9\xEF\xBB\xBF\\";
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const std::size_t at = rng() % text.size();
        switch (rng() % 4) {
        case 0: text[at] = alphabet[rng() % alphabet.size()]; break;
        case 1: text.erase(at, 1 + rng() % 16); break;
        case 2: text.insert(at, text.substr(rng() % text.size(), 1 + rng() % 32)); break;
        default: text[at] = static_cast<char>(rng() % 256);
        }
    }
    return text;
}

std::string random_bytes(std::mt19937_64& rng) {
    std::string text(rng() % 200, '\0');
    for (char& c : text) c = static_cast<char>(rng() % 256);
    return text;
}

TEST(UniverseReadersFuzz, AnyInputGivesAnAnswer) {
    std::mt19937_64 rng(0xB17E5EED);
    const std::string programs(data::builtin_programs_text().substr(0, 3000));
    const std::string conferences(data::builtin_conferences_text());
    const std::string meta(data::builtin_universe_text());
    int universes = 0;
    for (int i = 0; i < 1500; ++i) {
        const std::string p = i % 5 == 0 ? random_bytes(rng) : mutate(programs, rng);
        const std::string c = mutate(conferences, rng);
        const auto read = import_universe_files("Fuzz", p, i % 2 ? std::optional<std::string_view>(c) : std::nullopt);
        if (std::holds_alternative<Universe>(read))
            ++universes;
        else
            EXPECT_FALSE(std::get<Problem>(read).message.empty());
        for (const std::string& text : {mutate(meta, rng), random_bytes(rng)}) {
            try {
                deserialize_meta(text);
            } catch (const json::ReadError& e) {
                EXPECT_NE(std::string(e.what()).find(" at line "), std::string::npos) << e.what();
            }
        }
    }
    EXPECT_GT(universes, 0);
}

TEST(UniverseReadersFuzz, RandomJsonShapesAreRefusedCleanly) {
    std::mt19937_64 rng(0x5EED2027);
    const std::string universe_text = serialize_universe(builtin_universe()).dump().substr(0, 4000) + "]}";
    for (int i = 0; i < 1500; ++i) {
        const std::string text = mutate(universe_text, rng);
        try {
            deserialize_universe(json::parse(text));
        } catch (const json::ReadError&) {}
    }
}

}  // namespace
}  // namespace bt
