/*
 * Covers three steps behind the season review: reading stored outcome texts as departures,
 * ordering job offers and carousel entries, and writing both as JSON. The sorts work in place on
 * whole records, and the writers turn Finish and Departure values into their lower-case texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/career/carousel.hpp"
#include "engine/career/departure.hpp"
#include "engine/career/job_offer.hpp"
#include "engine/json/write.hpp"

namespace bt {
namespace {

// vacancy_reason sees only the text, while carousel_departure also takes whether the stint was the
// user's. The two differ only for the user's own "kept", which reads as Left in the carousel but
// still as Fired for the vacancy. Matching is case-sensitive, so "Retired" is not "retired".
TEST(Departure, FromStoredOutcomes) {
    const struct {
        bool yours;
        std::string outcome;
        Departure vacancy;
        Departure carousel;
    } cases[] = {
        {false, "fired", Departure::Fired, Departure::Fired},
        {false, "retired", Departure::Retired, Departure::Retired},
        {true, "kept", Departure::Fired, Departure::Left},  // the user's stint that ended while kept
        {true, "fired", Departure::Fired, Departure::Fired},
        {false, "kept", Departure::Fired, Departure::Fired},
        {false, "Retired", Departure::Fired, Departure::Fired},  // any other text reads as fired
        {false, "", Departure::Fired, Departure::Fired},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vacancy_reason(c.outcome), c.vacancy) << c.outcome;
        EXPECT_EQ(carousel_departure(c.yours, c.outcome), c.carousel) << c.yours << " " << c.outcome;
    }
}

TEST(SortJobOffers, HighestPrestigeThenLowerId) {
    std::vector<JobOffer> offers(4);
    const std::int64_t ids[] = {9, 4, 7, 2};
    const std::int64_t prestige[] = {55, 55, 62, 40};
    // Only the two fields that decide the order are set. The arrays pair by index, so programs 9
    // and 4 tie at 55 and the lower id must move ahead.
    for (std::size_t i = 0; i < offers.size(); ++i) {
        offers[i].program_id = ids[i];
        offers[i].prestige = prestige[i];
    }
    sort_job_offers(offers);
    std::vector<std::int64_t> order;
    for (const JobOffer& o : offers) order.push_back(o.program_id);
    EXPECT_EQ(order, (std::vector<std::int64_t>{7, 4, 9, 2}));
}

// Programs 8 and 7 agree on prestige and school and are inserted in descending id order, so the id
// tie-break has to swap them.
TEST(SortCarousel, PrestigeThenSchoolByBytesThenId) {
    const auto entry = [](std::int64_t id, std::string school, std::int64_t prestige, std::string coach) {
        return CarouselEntry{id, std::move(school), prestige, std::move(coach), 3, Departure::Fired, false};
    };
    // Program 5's name is split after its two UTF-8 bytes because a hex escape takes in every hex
    // digit that follows, and the "c" would otherwise join it. Those bytes must compare as
    // unsigned to land after ASCII letters.
    std::vector<CarouselEntry> entries{
        entry(1, "alpha", 50, "A B"),
        entry(2, "Zeta", 50, "C D"),
        entry(3, "Ohio State", 50, "E F"),
        entry(4, "Ohio", 50, "G H"),
        entry(5,
              "\xC3\x89"
              "cole",
              50, "I J"),
        entry(6, "Mesa", 70, "K L"),
        entry(8, "Mesa", 20, "N O"),
        entry(7, "Mesa", 20, "M N"),
    };
    sort_carousel(entries);
    std::vector<std::int64_t> order;
    for (const CarouselEntry& e : entries) order.push_back(e.program_id);
    // Upper case before lower case, a prefix before its extensions, bytes above 127 last.
    EXPECT_EQ(order, (std::vector<std::int64_t>{6, 4, 3, 2, 1, 5, 7, 8}));
}

// The same Departure type appears under "opened" in an offer and under "departure" in a carousel
// entry. Comparing the full text also fixes the key order.
TEST(SeasonReviewJson, OfferAndCarouselKeysInOrder) {
    const JobOffer offer{12, "Harlow", "Herons", "MVC", 61, 57, 38, 20, Finish::Super, Departure::Retired, "open"};
    EXPECT_EQ(json::write_text(write_job_offer(offer)),
              R"({"program_id":12,"school":"Harlow","nickname":"Herons","conference":"MVC","prestige":61,)"
              R"("team_ovr":57,"w":38,"l":20,"finish":"super","opened":"retired","status":"open"})");
    const CarouselEntry entry{4, "Kessel", 45, "Dana Ruiz", 5, Departure::Left, true};
    EXPECT_EQ(json::write_text(write_carousel_entry(entry)),
              R"({"program_id":4,"school":"Kessel","prestige":45,"coach":"Dana Ruiz","seasons":5,)"
              R"("departure":"left","yours":true})");
}

}  // namespace
}  // namespace bt
