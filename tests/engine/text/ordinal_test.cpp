/*
 * Checks ordinal_number where the last digit misleads: 11, 12 and 13 take th, also behind hundreds
 * as in 111th, while 21 and 101 take st and 0 takes th.
 */
#include "engine/text/ordinal.hpp"

#include <gtest/gtest.h>

namespace bt::text {
namespace {

TEST(OrdinalNumber, SuffixByTheLastTwoDigits) {
    const std::pair<std::uint64_t, const char*> cases[] = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},   {4, "4th"},       {11, "11th"},   {12, "12th"},
        {13, "13th"},   {21, "21st"},   {22, "22nd"}, {23, "23rd"},     {101, "101st"}, {111, "111th"},
        {112, "112th"}, {250, "250th"}, {0, "0th"},   {1011, "1011th"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(ordinal_number(n), text) << n;
}

}  // namespace
}  // namespace bt::text
