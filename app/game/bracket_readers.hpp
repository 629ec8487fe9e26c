#pragma once
// The year's brackets as the game state reads them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/postseason/bracket.hpp"

namespace bt {

struct Bracket {
    std::int64_t id = 0;
    std::string stage;  // conference, regional, super, cws or final
    // A conference bracket: its conference's id times 10 plus its pool (1 or 2), or times 10 alone for
    // the final between two pool winners. A national bracket: 1, 2, ... within its stage.
    std::int64_t number = 0;
    BracketFormat format = BracketFormat::Single;
    std::int32_t first_day = 0;
    std::optional<std::int64_t> champion_id;  // none until decided

    friend bool operator==(const Bracket&, const Bracket&) = default;
};

// The SQL condition on a bracket `b` that it decides a conference tournament's title: the final between
// the pools (pool 0), or the only bracket of its conference that year. A pool's winner who then lost the
// final holds no title. The range on the other bracket's number holds every number of the same
// conference (whatever its sign), so that its brackets are found within the year's by the index.
inline constexpr const char* kDecidesConferenceTitle =
    "(b.stage = 'conference' AND (b.number % 10 = 0 OR NOT EXISTS (SELECT 1 FROM brackets o WHERE o.year = b.year "
    "AND o.stage = 'conference' AND o.number BETWEEN b.number / 10 * 10 - 9 AND b.number / 10 * 10 + 9 AND "
    "o.number / 10 = b.number / 10 AND o.id != b.id)))";

// "double_elim" and "series" by name; any other text is single games.
BracketFormat stored_bracket_format(std::string_view text);

// The year's brackets by id.
std::vector<Bracket> load_year_brackets(db::Connection& connection, std::int64_t year);

// The bracket's programs by seed.
std::vector<std::int64_t> load_bracket_team_ids(db::Connection& connection, std::int64_t bracket_id);

// The program's played games of the bracket that it lost.
std::int64_t count_bracket_losses(db::Connection& connection, std::int64_t bracket_id, std::int64_t program_id);

}  // namespace bt
