#pragma once
// Where the user's program stands in the national tournament.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt {

enum class PostseasonStanding : std::uint8_t { Alive, Out, Champion };

template <>
struct EnumTexts<PostseasonStanding> {
    static constexpr std::array<std::string_view, 3> kTexts{"alive", "out", "champion"};
};

// None outside the postseason phase and without a user program. Conference brackets do not count.
std::optional<PostseasonStanding> load_postseason_standing(db::Connection& connection, const GameRow& game);

}  // namespace bt
