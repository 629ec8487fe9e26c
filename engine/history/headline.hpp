#pragma once
// The two texts the timeline shows for a story: a short label naming its kind and a one-line
// headline in plain English, with the program's name, ordinal words, ranks and counts, and the
// save's own names for the stages of the national tournament.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/history/story.hpp"
#include "engine/universe/universe.hpp"

namespace bt::history {

struct Headline {
    std::string label;  // one of the ten story labels
    std::string title;  // the headline

    bool operator==(const Headline&) const = default;
};

// The label of a kind of story ("National champion", "Wire to wire", ...).
std::string_view story_label(StoryKind kind);

// The label and headline of a story of `year` about the program named `school`; `conference` is the
// program's conference abbreviation, read by the conference-run headline only.
Headline story_headline(const Story& story, std::int64_t year, std::string_view school, std::string_view conference,
                        const Naming& naming);

// "second" to "tenth" for 2 to 10; any other number as its digits with "st", "nd", "rd" or "th"
// ("1st", "11th", "21st", "0th").
std::string ordinal_word(std::uint32_t n);

// The ordinal word of n with the article it is spoken with: "an" where the spoken number begins with a
// vowel ("an eighth", "an 11th", "an 18th", "an 80th", "an 800th"), else "a" ("a third", "a 21st").
std::string ordinal_with_article(std::uint32_t n);

}  // namespace bt::history
