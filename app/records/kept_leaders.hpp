#pragma once
// The best seasons and the careers of the records book over the kept records: the closed years come
// from the kept values and careers (for a national ranking, from its kept best places), the open year
// from its own lines, and what depends on a player's listed position is valued afresh. The lines given
// rank, for the chosen entries, exactly as the lines of the whole save would.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/core/scope.hpp"
#include "engine/records/leaders.hpp"
#include "engine/records/span.hpp"

namespace bt {

// The lines of one closed year in the scope, from its kept values, as the year's own lines value them;
// none when the year is not archived or the kept records do not stand for the archive as it is.
std::optional<std::vector<records::LeaderLine>> kept_year_lines(db::Connection& connection, std::int64_t year,
                                                                const Scope& scope);

// The candidate lines of a best-seasons or career span for the first `places` places of each chosen
// entry; none when the kept records cannot say (they do not stand for the archive as it is, or a
// national ranking's sure places fall short of `places`).
std::optional<std::vector<records::LeaderLine>> kept_span_lines(db::Connection& connection, const records::Span& span,
                                                                const Scope& scope, std::int64_t current_year,
                                                                const records::StatChoice& choice, std::size_t places);

// Takes one line at a time.
using LineSink = std::function<void(const records::LeaderLine&)>;

// Every national line of a best-seasons or career span that the entry may place, from the kept records
// and the open year, each handed to `take` as it is made (a whole ranking's lines are never all held at
// once): the lines of the whole save but those below the entry's gate, in an order of their own. False,
// handing none, when the kept records do not stand for the archive as it is.
bool each_national_span_line(db::Connection& connection, const records::Span& span, std::int64_t current_year,
                             const records::StatEntry& entry, const LineSink& take);

}  // namespace bt
