/*
 * Turns a program's loaded schedule into a JSON array, one object per game in the order given. The
 * week and weekday are worked out here from the game's day.
 */
#include "app/results/schedule_view.hpp"

#include <string>

#include "engine/json/write.hpp"
#include "engine/schedule/calendar.hpp"

namespace bt {

json::OrderedJson write_schedule(const std::vector<ScheduleGame>& games) {
    json::OrderedJson list = json::OrderedJson::array();
    for (const ScheduleGame& g : games) {
        // The scores are written from the program's point of view, as runs for and against, and go
        // through json::nullable so that a game without a score can still be listed.
        list.push_back(json::OrderedJson{{"id", g.id},
                                         {"day", g.day},
                                         {"week", week_number(g.day)},
                                         {"weekday", std::string(weekday_name(g.day))},
                                         {"stage", g.stage},
                                         {"home", g.home},
                                         {"conference", g.conference},
                                         {"opponent_id", g.opponent_id},
                                         {"opponent", g.opponent},
                                         {"runs_for", json::nullable(g.runs_for)},
                                         {"runs_against", json::nullable(g.runs_against)},
                                         {"managed", g.managed}});
    }
    return list;
}

}  // namespace bt
