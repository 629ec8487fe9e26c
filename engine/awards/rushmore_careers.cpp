/*
 * Joins season totals with finishes, awards and players into the career data the rankings read.
 * season_finish_entry and add_rushmore_award prepare the lookup data, and
 * assemble_rushmore_careers then walks the totals once. It takes players and awards by value
 * because it changes both on the way.
 */
#include "engine/awards/rushmore_careers.hpp"

namespace bt {

bool is_contributor(std::uint32_t pa, std::uint32_t outs) { return pa >= 100 || outs >= 45; }

SeasonFinishEntry season_finish_entry(std::string_view finish_text, std::optional<std::int64_t> conf_rank,
                                      std::int64_t conference_id) {
    // Comparing an empty optional with 1 gives false, so a missing rank needs no check of its own.
    return {parse_finish(finish_text).value_or(Finish::None), conf_rank == 1, conference_id};
}

void add_rushmore_award(RushmoreAwardTable& awards, std::int64_t player_id, std::int64_t year, std::int64_t program_id,
                        std::string_view kind_text, bool national, std::uint8_t team) {
    const auto kind = parse_award_kind(kind_text);
    if (!kind) return;
    awards[{player_id, year, program_id}].push_back({national, *kind, team});
}

RushmoreCareers assemble_rushmore_careers(std::span<const RushmoreSeasonTotal> totals, RushmorePlayers players,
                                          const SeasonFinishTable& finishes, RushmoreAwardTable awards,
                                          const std::function<double(std::size_t)>& war_of) {
    RushmoreCareers careers;
    careers.seasons.reserve(totals.size());
    for (std::size_t i = 0; i < totals.size(); ++i) {
        const RushmoreSeasonTotal& total = totals[i];
        const auto finish = finishes.find({total.program_id, total.year});
        if (finish == finishes.end()) continue;
        const auto player = players.find(total.player_id);
        if (player == players.end()) continue;

        RushmoreSeason season;
        // The index is the place in totals, not in careers.seasons; the two drift apart once a
        // total has been skipped.
        season.war = war_of(i);
        // This comes after both skips, so a total without a finish entry cannot raise last_year
        // and thereby hold back the career.
        if (total.year > player->second.last_year) player->second.last_year = total.year;
        season.contributor = is_contributor(total.pa, total.outs);
        if (const auto listed = awards.find({total.player_id, total.year, total.program_id}); listed != awards.end()) {
            // Moving the list out and erasing its key leaves a second total with the same player,
            // year and program without awards, so none is counted twice.
            season.awards = std::move(listed->second);
            awards.erase(listed);
        }
        season.player_id = total.player_id;
        season.year = total.year;
        season.program_id = total.program_id;
        season.conference_id = finish->second.conference_id;
        season.conference_first = finish->second.conference_first;
        season.finish = finish->second.finish;
        careers.seasons.push_back(std::move(season));
    }
    // Moved only now, since the loop raises last_year through iterators into this map.
    careers.players = std::move(players);
    return careers;
}

}  // namespace bt
