/*
 * Checks how a free name becomes a lower-case ASCII slug, and that is_own_slug accepts just ids
 * already in that form. A name with no ASCII letter or digit gives no slug.
 */
#include "engine/text/slug.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(UniverseSlug, KeepsAsciiLettersAndDigitsJoinedBySingleHyphens) {
    // Other characters are dropped, not transliterated, and a run of them leaves one hyphen
    // between kept parts and none at the ends: in "Été 2026" the é and the space together become
    // the hyphen of t-2026.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"--Hello__World--", "hello-world"},
        {"A1", "a1"},
        {"-", std::nullopt},
        {"Été 2026", "t-2026"},
        {"Big Ten (2025)!", "big-ten-2025"},
        {"Ñandú 7", "and-7"},
        {"ÀÉÎ ¿?", std::nullopt},
        {"", std::nullopt},
        {"my-league", "my-league"},
        {"../etc/passwd", "etc-passwd"},
        {"a\xFF"
         "b",
         "a-b"},
    };
    for (const auto& [name, slug] : cases) EXPECT_EQ(universe_slug(name), slug) << name;
}

// The save-id test of delete_save: 'My Save 2' and '  Season #3 -- final!  ' slug as below, and only a
// slug is its own.
TEST(UniverseSlug, OnlyASlugIsItsOwn) {
    EXPECT_EQ(universe_slug("My Save 2"), "my-save-2");
    EXPECT_EQ(universe_slug("  Season #3 -- final!  "), "season-3-final");
    for (const char* id : {"my-save", "a", "2027", "blue-jays-2027"}) EXPECT_TRUE(is_own_slug(id)) << id;
    for (const char* id :
         {"My-Save", "my--save", "-my-save", "my-save-", "../my-save", "my.save", "my/save", "", "-"}) {
        EXPECT_FALSE(is_own_slug(id)) << id;
    }
}

}  // namespace
}  // namespace bt
