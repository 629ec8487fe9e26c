/*
 * Turns a story into its label and headline. story_headline takes the label from the story's kind
 * and the title by visiting the same variant with a Writer, so the two always describe one story.
 * The Writer leans on the ordinal helpers at the end, which pick between words and digits and
 * choose the article.
 */
#include "engine/history/headline.hpp"

#include <array>
#include <fmt/format.h>

#include "engine/text/ordinal.hpp"

namespace bt::history {
namespace {

// Indexed by the numeric value of StoryKind, so the order must follow that enum, and a new kind
// needs its label here.
constexpr std::array<std::string_view, 10> kLabels{
    "National champion", "Wire to wire",   "Preseason No. 1", "Long shot",   "Championship return",
    "Drought over",      "Conference run", "Streak over",     "Best record", "On the rise",
};

// Starts at "second", so the word for n sits at n - 2.
constexpr std::array<std::string_view, 9> kOrdinalWords{"second",  "third",  "fourth", "fifth", "sixth",
                                                        "seventh", "eighth", "ninth",  "tenth"};

// A title at least this many years after the program's previous one is named with that year.
constexpr std::int64_t kLongWait = 5;

// One overload per story type, which std::visit requires at compile time. It holds views and a
// reference, so it must not outlive the arguments it was built from.
struct Writer {
    std::int64_t year;
    std::string_view school;
    std::string_view conference;
    const Naming& naming;

    // The first test that holds decides the wording, so the order matters: a third straight title
    // is told as a streak even when it is also the third in five seasons.
    std::string operator()(const story::NationalChampion& s) const {
        if (s.streak > 2)
            return fmt::format("{} wins {} straight national title", school, ordinal_with_article(s.streak));
        if (s.streak == 2) return fmt::format("{} repeats as national champion", school);
        if (s.recent > 2) return fmt::format("{} wins its {} title in five seasons", school, ordinal_word(s.recent));
        // The subtraction is done in 128 bits so that extreme years cannot overflow. In 2025, a
        // fourth title after one in 2019 is 6 years on and reads "wins its fourth title, first
        // since 2019".
        if (s.previous_title && static_cast<__int128>(year) - *s.previous_title >= kLongWait) {
            return fmt::format("{} wins its {} title, first since {}", school, ordinal_word(s.titles),
                               *s.previous_title);
        }
        if (s.titles > 1) return fmt::format("{} wins its {} national title", school, ordinal_word(s.titles));
        return fmt::format("{} wins the national title", school);
    }
    std::string operator()(const story::WireToWire&) const {
        return fmt::format("Preseason No. 1 {} finishes the job", school);
    }
    std::string operator()(const story::PreseasonNumberOne& s) const {
        if (s.finish == Finish::Regional) return fmt::format("{} goes out in the regionals", school);
        // Any finish other than a regional gets this wording.
        return fmt::format("{} misses the tournament", school);
    }
    std::string operator()(const story::LongShot& s) const {
        switch (s.finish) {
        case Finish::Finals: return fmt::format("{} reaches the finals from No. {} in the RPI", school, s.rpi_rank);
        case Finish::Champion: return fmt::format("{} wins it all from No. {} in the RPI", school, s.rpi_rank);
        // Each finish not named above falls here and takes the save's own wording for the trip.
        default: return fmt::format("{} reaches {} from No. {} in the RPI", school, naming.series_trip, s.rpi_rank);
        }
    }
    std::string operator()(const story::ChampionshipReturn& s) const {
        return fmt::format("{} reaches the {} for the first time in {} seasons", school, naming.series, s.years);
    }
    std::string operator()(const story::DroughtOver& s) const {
        return fmt::format("{} makes the tournament for the first time in {} seasons", school, s.years);
    }
    std::string operator()(const story::ConferenceRun& s) const {
        return fmt::format("{} wins {} straight {} title", school, ordinal_with_article(s.run), conference);
    }
    std::string operator()(const story::StreakOver& s) const {
        return fmt::format("{} misses the tournament after {} straight trips", school, s.run);
    }
    std::string operator()(const story::BestRecord& s) const { return fmt::format("{} goes {}-{}", school, s.w, s.l); }
    std::string operator()(const story::OnTheRise& s) const {
        return fmt::format("{} climbs from {} to {} prestige", school, s.prestige_before, s.prestige_after);
    }
};

}  // namespace

// The checked lookup throws std::out_of_range for a kind without a label.
std::string_view story_label(StoryKind kind) { return kLabels.at(static_cast<std::size_t>(kind)); }

Headline story_headline(const Story& story, std::int64_t year, std::string_view school, std::string_view conference,
                        const Naming& naming) {
    return {std::string(story_label(story_kind(story))), std::visit(Writer{year, school, conference, naming}, story)};
}

std::string ordinal_word(std::uint32_t n) {
    // The range check guards the unchecked index: 0 and 1 would wrap around below zero, so they go
    // to the digit form.
    if (n >= 2 && n <= 10) return std::string(kOrdinalWords[n - 2]);
    return text::ordinal_number(n);
}

std::string ordinal_with_article(std::uint32_t n) {
    // A number is spoken from its leading group of three digits: eight, eleven, eighteen, eighty-...
    // and eight hundred ... begin with a vowel, and so do those groups followed by thousand or million.
    std::uint32_t lead = n;
    while (lead >= 1000) lead /= 1000;
    // 18,500 leads with 18 and takes "an", while 1,800 leads with 1 and takes "a"; 110 also takes
    // "a", since only 11 itself matches, not numbers that begin with those digits.
    const bool vowel =
        lead == 8 || lead == 11 || lead == 18 || (lead >= 80 && lead <= 89) || (lead >= 800 && lead <= 899);
    return fmt::format("{} {}", vowel ? "an" : "a", ordinal_word(n));
}

}  // namespace bt::history
