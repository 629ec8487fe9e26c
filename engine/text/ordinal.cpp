/*
 * Builds an English ordinal, letting the last two digits overrule the last one.
 */
#include "engine/text/ordinal.hpp"

#include <string_view>

#include <fmt/format.h>

namespace bt::text {

std::string ordinal_number(std::uint64_t n) {
    std::string_view suffix = "th";
    const std::uint64_t last_two = n % 100;
    // 112 leaves 12 and keeps "th"; 122 leaves 22 and reaches the switch.
    if (last_two < 11 || last_two > 13) {
        switch (n % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return fmt::format("{}{}", n, suffix);
}

}  // namespace bt::text
