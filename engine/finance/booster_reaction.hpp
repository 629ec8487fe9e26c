#pragma once
// How a program's boosters take a season: each one's enthusiasm moves with the record, the finish and
// whether his wish came true; a discouraged booster is more likely to walk away; a program with room
// attracts new ones, more readily after a postseason run.

#include <cstdint>

#include "engine/core/enums.hpp"
#include "engine/finance/booster_wish.hpp"

namespace bt {

// What a season gives the boosters to judge.
struct BoosterSeason {
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t conf_rank = 0;
    Finish finish = Finish::None;  // an unreadable stored finish is passed as none
};

// round((wins / games - 0.5) x 30), games at least 1: +15 unbeaten, -15 winless.
std::int32_t booster_record_base(std::int64_t wins, std::int64_t losses);

// 0 up to a conference finish, then 4, 7, 12, 15 and 20 for the title.
std::int32_t booster_finish_bonus(Finish finish);

// A project is never met at a season close (it is met when the project starts); the conference title
// by first place; the postseason by a regional or deeper; the CWS by the CWS or deeper; n wins by n.
bool booster_wish_met(const BoosterWish& wish, const BoosterSeason& season);

struct BoosterReaction {
    std::int32_t enthusiasm = 0;  // held to 0..100
    bool discouraged = false;     // the raw enthusiasm fell below 15
    friend bool operator==(const BoosterReaction&, const BoosterReaction&) = default;
};

// The enthusiasm plus the record base, 15 for a met wish (-4 otherwise) and the finish bonus.
BoosterReaction booster_reaction(std::int32_t enthusiasm, bool wish_met, const BoosterSeason& season);

// A uniform draw below this makes the booster leave: 0.25 when discouraged, else 0.06.
double booster_leave_chance(bool discouraged);

// The boosters a program can hold: max(prestige, 0) / 8 (rounded down) + 2.
std::int64_t booster_room(std::int64_t prestige);

// A uniform draw below this brings a new booster: 0.7 after a regional or deeper, else 0.4.
double booster_arrival_chance(Finish finish);

}  // namespace bt
