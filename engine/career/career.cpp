/*
 * Cuts a coach's evaluated seasons into stops and writes the whole career as JSON. The seasons
 * arrive newest first but are walked from the oldest, so only the last stop built can still grow.
 * Departures are settled after that walk, because whether the last stop still runs depends on the
 * user's current program. The finished list is then reversed to newest first. The JSON writer
 * keeps seasons, stops and offers in the order it is given, so any sorting has to happen before
 * it.
 */
#include "engine/career/career.hpp"

#include <algorithm>

#include "engine/json/write.hpp"

namespace bt {
namespace {

// The season's wins, losses and the counts its finish adds to a stop.
void add_season(CareerStop& stop, const CareerSeason& season) {
    // Adds to running totals, so it must be called exactly once for each season, whether that
    // season opens a stop or extends one.
    stop.w += season.w;
    stop.l += season.l;
    if (season.finish == Finish::Champion) ++stop.titles;
    // These thresholds rely on Finish being declared from the shallowest result to the deepest.
    // The counts nest: a champion season raises titles, omaha and tournaments by one each.
    if (season.finish >= Finish::Cws) ++stop.omaha;
    if (season.finish >= Finish::Regional) ++stop.tournaments;
}

const SeasonPrestige* find_prestige(const SeasonPrestigeMap& prestige, const CareerSeason& season) {
    // The key is program id first, then year. Both are 64-bit integers, so swapping them would
    // still compile and simply miss. The returned pointer refers into the map and is good only
    // while the map is unchanged.
    const auto found = prestige.find({season.program_id, season.year});
    return found == prestige.end() ? nullptr : &found->second;
}

json::OrderedJson write_season(const CareerSeason& s) {
    json::OrderedJson out = json::OrderedJson::object();
    out["year"] = s.year;
    out["program_id"] = s.program_id;
    out["school"] = s.school;
    out["w"] = s.w;
    out["l"] = s.l;
    out["finish"] = s.finish;
    out["rpi"] = json::nullable(s.rpi);
    out["expectation"] = s.expectation;
    out["score"] = s.score;
    out["grade"] = s.grade;
    out["verdict"] = s.verdict;
    out["security"] = s.security;
    out["fired"] = s.fired;
    return out;
}

json::OrderedJson write_stop(const CareerStop& s) {
    json::OrderedJson out = json::OrderedJson::object();
    out["program_id"] = s.program_id;
    out["school"] = s.school;
    out["first"] = s.first;
    out["last"] = json::nullable(s.last);
    out["w"] = s.w;
    out["l"] = s.l;
    out["titles"] = s.titles;
    out["omaha"] = s.omaha;
    out["tournaments"] = s.tournaments;
    out["prestige_start"] = s.prestige_start;
    out["prestige_end"] = s.prestige_end;
    out["ended"] = json::nullable(s.ended);
    return out;
}

json::OrderedJson write_turned_down(const TurnedDownOffer& o) {
    json::OrderedJson out = json::OrderedJson::object();
    out["year"] = o.year;
    out["program_id"] = o.program_id;
    out["school"] = o.school;
    out["prestige"] = o.prestige;
    return out;
}

}  // namespace

std::vector<CareerStop> build_career_stops(std::span<const CareerSeason> seasons_newest_first,
                                           const SeasonPrestigeMap& prestige, const CurrentStint& current) {
    std::vector<CareerStop> stops;  // oldest first while they are built
    for (auto it = seasons_newest_first.rbegin(); it != seasons_newest_first.rend(); ++it) {
        const CareerSeason& season = *it;
        const SeasonPrestige* p = find_prestige(prestige, season);
        // The year must be exactly the next one. Seasons at one program in 2020, 2021 and 2023
        // give two stops, 2020 to 2021 and 2023 alone, and a second season of the same year would
        // also start a new stop.
        const bool extends = !stops.empty() && stops.back().program_id == season.program_id && stops.back().last &&
                             *stops.back().last == season.year - 1;
        if (extends) {
            CareerStop& stop = stops.back();
            stop.last = season.year;
            // Only the end moves on; the start stays that of the season that opened the stop.
            if (p) stop.prestige_end = p->after;
            add_season(stop, season);
        } else {
            CareerStop stop;
            stop.program_id = season.program_id;
            stop.school = season.school;
            stop.first = season.year;
            stop.last = season.year;
            if (p) {
                stop.prestige_start = p->before;
                stop.prestige_end = p->after;
            }
            add_season(stop, season);
            stops.push_back(std::move(stop));
        }
        // Both branches leave the season's stop at the back, so back() is valid here and is the
        // right one to mark.
        if (season.fired) stops.back().ended = Departure::Fired;
    }

    // Only the program id is compared, not the years.
    const bool running = !stops.empty() && stops.back().program_id == current.program_id;
    if (running) {
        stops.back().last.reset();
        // Clears a Fired mark the walk may have set, since a running stint has no departure.
        stops.back().ended.reset();
    }
    // With a running stint the last index is skipped. Adding 1 on the left avoids subtracting from
    // an unsigned size. Stops already marked Fired keep that mark.
    for (std::size_t i = 0; i + (running ? 1 : 0) < stops.size(); ++i) {
        if (!stops[i].ended) stops[i].ended = Departure::Left;
    }
    // Comes after the loop above so that this new stop is not marked as left. It has no last
    // season, and its start and end prestige are equal.
    if (!running) {
        CareerStop stop;
        stop.program_id = current.program_id;
        stop.school = current.school;
        stop.first = current.first;
        stop.prestige_start = current.prestige;
        stop.prestige_end = current.prestige;
        stops.push_back(std::move(stop));
    }
    // From here on back() is the oldest stop, so steps that need the newest one must run before
    // this.
    std::reverse(stops.begin(), stops.end());
    return stops;
}

void sort_turned_down(std::span<TurnedDownOffer> offers) {
    std::stable_sort(offers.begin(), offers.end(), [](const TurnedDownOffer& a, const TurnedDownOffer& b) {
        if (a.year != b.year) return a.year > b.year;
        if (a.prestige != b.prestige) return a.prestige > b.prestige;
        return a.program_id < b.program_id;
    });
}

json::OrderedJson write_coaching_career(const CoachingCareer& career) {
    json::OrderedJson seasons = json::OrderedJson::array();
    for (const CareerSeason& s : career.seasons) seasons.push_back(write_season(s));
    json::OrderedJson stops = json::OrderedJson::array();
    for (const CareerStop& s : career.stops) stops.push_back(write_stop(s));
    json::OrderedJson turned_down = json::OrderedJson::array();
    for (const TurnedDownOffer& o : career.turned_down) turned_down.push_back(write_turned_down(o));

    json::OrderedJson out = json::OrderedJson::object();
    out["name"] = career.name;
    out["seasons"] = std::move(seasons);
    out["stops"] = std::move(stops);
    out["turned_down"] = std::move(turned_down);
    out["reputation"] = career.reputation;
    out["firing"] = career.firing;
    out["coach"] = write_coach_points(career.coach);
    return out;
}

}  // namespace bt
