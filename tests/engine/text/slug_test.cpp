#include "engine/text/slug.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(UniverseSlug, KeepsAsciiLettersAndDigitsJoinedBySingleHyphens) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"--Hello__World--", "hello-world"}, {"A1", "a1"},          {"-", std::nullopt},
        {"Été 2026", "t-2026"},              {"Big Ten (2025)!", "big-ten-2025"}, {"Ñandú 7", "and-7"},
        {"ÀÉÎ ¿?", std::nullopt},            {"", std::nullopt},    {"my-league", "my-league"},
        {"../etc/passwd", "etc-passwd"},     {"a\xFF" "b", "a-b"},
    };
    for (const auto& [name, slug] : cases) EXPECT_EQ(universe_slug(name), slug) << name;
}

}  // namespace
}  // namespace bt
