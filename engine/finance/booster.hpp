#pragma once
// A program's new booster: a name no current booster of the program shares as a surname, a background
// line, a capacity to give that grows with prestige, a starting enthusiasm and a first wish.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/finance/booster_wish.hpp"
#include "engine/rng/rng.hpp"
#include "engine/world/world_data.hpp"

namespace bt {

// The background templates, in their fixed order; "{state}" stands for the program's state.
inline constexpr std::array<std::string_view, 30> kBoosterBackgrounds{
    "Owns six car dealerships across {state}",
    "Retired orthopedic surgeon",
    "Built the largest roofing company in {state}",
    "Third-generation cattle rancher",
    "Founded a regional grocery chain",
    "Former minor league catcher, now in commercial real estate",
    "Runs a statewide chain of barbecue restaurants",
    "Oil and gas operator",
    "Class of '82, made it in software",
    "Owns the biggest law firm in town",
    "Timber and land holdings",
    "Retired investment banker",
    "Family owns the local bottling plant",
    "Builds hospitals across the Southeast",
    "Runs a trucking company with 400 rigs",
    "Heir to a {state} furniture fortune",
    "Owns a string of hotels near campus",
    "Pediatric dentist with a practice in every county",
    "Former pitcher, now a hedge fund partner",
    "Sold a pest control company to a national chain",
    "Farm equipment dealer",
    "Owns the minor league team downtown",
    "Insurance agency founder",
    "Semi-retired homebuilder",
    "Runs the family's pecan orchards",
    "Made it in medical devices",
    "Owns radio stations across {state}",
    "Longtime season-ticket holder, behind the dugout",
    "Sporting goods retailer",
    "Cardiologist and former walk-on",
};

// A booster the program has now, as far as a new one must differ from him.
struct CurrentBooster {
    std::string last_name;
    std::string background;
};

struct NewBooster {
    std::string_view first_name;  // the names point into the tables of WorldData
    std::string_view last_name;
    std::string background;
    std::int64_t capacity = 0;  // whole dollars
    std::int32_t enthusiasm = 0;
    BoosterWish wish;
};

// The template with every "{state}" replaced by the state.
std::string booster_background(std::string_view templ, std::string_view state);

// 1000 * round((1500 * prestige + 8000) * e^(0.7 z) / 1000): whole thousands of dollars.
std::int64_t booster_capacity(std::int64_t prestige, double z);

// Draws, in this order: name pairs (first name, surname; redrawn while the surname is a current
// booster's, at most eight times), the background among the lines no current booster has (all thirty
// when every one is taken), the capacity's normal draw, the enthusiasm (40-80), then the wish.
NewBooster draw_new_booster(const WorldData& world, std::int64_t prestige, std::string_view state,
                            std::span<const FacilityLevel> facilities, std::span<const CurrentBooster> current,
                            Rng& rng);

}  // namespace bt
