/*
 * Checks what a program's budget split buys and when it may be changed. The first test maps
 * development and recruiting dollars to capped effects; the second runs a wanted split against the
 * current one and the reserves, expecting either the change with the new reserves or a single
 * refusal. Both push amounts to the 64-bit limits.
 */
#include "engine/finance/allocation.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace bt {
namespace {

constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();

TEST(AllocationEffects, DevelopmentInputAndRecruitingBonuses) {
    struct Case {
        std::int64_t development;
        std::int32_t input;
    };
    const Case inputs[] = {{0, 20},       {-1, 20},        {kMin, 20},      {100'000, 43},
                           {300'000, 58}, {1'000'000, 74}, {3'000'000, 79}, {kMax, 80}};
    for (const Case& c : inputs) EXPECT_EQ(development_input(c.development), c.input) << c.development;

    struct Bonus {
        std::int64_t recruiting;
        std::int32_t pitches, scouts;
    };
    // A pitch per full 100,000 up to ten and a scout per full 150,000 up to six: 299,999 buys two
    // and one. Negative amounts buy nothing.
    const Bonus bonuses[] = {{kMin, 0, 0},    {-150'000, 0, 0}, {99'999, 0, 0},     {150'000, 1, 1}, {299'999, 2, 1},
                             {900'000, 9, 6}, {999'999, 9, 6},  {1'000'000, 10, 6}, {kMax, 10, 6}};
    for (const Bonus& b : bonuses) {
        EXPECT_EQ(allocation_effects(0, b.recruiting), (AllocationEffects{20, b.pitches, b.scouts})) << b.recruiting;
    }
}

TEST(Allocation, ChecksInOrderAndMovesTheReserves) {
    using Check = std::variant<AllocationChange, BudgetRefusal>;
    const Allocation books{200'000, 100'000};
    struct Case {
        const char* name;
        Allocation wanted;
        std::optional<Allocation> current;
        std::int64_t reserves;
        Check expected;
    };
    // The change is the wanted total minus the current total: 800,000 - 300,000 = 500,000 just
    // fits. Negative amounts are refused first, then closed books, then a lack of reserves.
    // Results past the 64-bit range are held at its ends.
    const Case cases[] = {
        {"lowering gives back, even below zero", {0, 0}, books, -50'000, AllocationChange{-300'000, 250'000}},
        {"unchanged", {100'000, 200'000}, books, -1, AllocationChange{0, -1}},
        {"exactly the reserves", {500'000, 300'000}, books, 500'000, AllocationChange{500'000, 0}},
        {"a dollar more", {500'001, 300'000}, books, 500'000, kNotEnoughInReserves},
        {"negative before the books", {-1, 0}, std::nullopt, 0, kNegativeAmounts},
        {"negative recruiting", {5, kMin}, books, kMax, kNegativeAmounts},
        {"no books", {0, 0}, std::nullopt, kMax, kBooksNotOpen},
        {"two amounts at the limit", {kMax, kMax}, Allocation{}, kMax, kNotEnoughInReserves},
        {"one amount at the limit", {kMax, 0}, Allocation{}, kMax, AllocationChange{kMax, 0}},
        {"a refund beyond the range", {0, 0}, Allocation{kMax, kMax}, kMax, AllocationChange{kMin, kMax}},
    };
    for (const Case& c : cases) EXPECT_EQ(check_allocation(c.wanted, c.current, c.reserves), c.expected) << c.name;
}

}  // namespace
}  // namespace bt
