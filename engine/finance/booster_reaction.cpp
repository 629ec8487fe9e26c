/*
 * Scores how a booster takes a season and gives the odds that follow. booster_wish_met yields the
 * flag that booster_reaction takes, and the discouraged flag in its result is what
 * booster_leave_chance reads. The functions are plain arithmetic: the random draws against the
 * chances are left to the caller.
 */
#include "engine/finance/booster_reaction.hpp"

#include <algorithm>

#include "engine/core/rounding.hpp"

namespace bt {
namespace {

constexpr std::int32_t kMetWish = 15;
constexpr std::int32_t kUnmetWish = -4;
constexpr std::int32_t kDiscouragedBelow = 15;

// Compares positions in the enum, so Finish must stay declared from the shallowest finish to the
// deepest.
bool reached(Finish finish, Finish stage) { return enum_index(finish) >= enum_index(stage); }

}  // namespace

std::int32_t booster_record_base(std::int64_t wins, std::int64_t losses) {
    // At least 1 keeps the division defined; a season without games then counts as 0 / 1 and
    // scores -15.
    const std::int64_t games = std::max<std::int64_t>(wins + losses, 1);
    return round_saturating_i32((static_cast<double>(wins) / static_cast<double>(games) - 0.5) * 30.0);
}

std::int32_t booster_finish_bonus(Finish finish) {
    switch (finish) {
    case Finish::None:
    case Finish::Conference: return 0;
    case Finish::Regional: return 4;
    case Finish::Super: return 7;
    case Finish::Cws: return 12;
    case Finish::Finals: return 15;
    case Finish::Champion: return 20;
    }
    return 0;
}

bool booster_wish_met(const BoosterWish& wish, const BoosterSeason& season) {
    switch (wish.kind) {
    case BoosterWish::Kind::Project: return false;
    case BoosterWish::Kind::ConferenceTitle: return season.conf_rank == 1;
    case BoosterWish::Kind::Postseason: return reached(season.finish, Finish::Regional);
    case BoosterWish::Kind::Cws: return reached(season.finish, Finish::Cws);
    case BoosterWish::Kind::Wins: return season.wins >= static_cast<std::int64_t>(wish.wins);
    }
    return false;
}

BoosterReaction booster_reaction(std::int32_t enthusiasm, bool wish_met, const BoosterSeason& season) {
    // Summed in 64 bits so an extreme enthusiasm can't overflow. From 20, a 20-40 record (-5), an
    // unmet wish (-4) and no finish give 11, which is discouraged.
    const std::int64_t raw = std::int64_t{enthusiasm} + booster_record_base(season.wins, season.losses) +
                             (wish_met ? kMetWish : kUnmetWish) + booster_finish_bonus(season.finish);
    return {static_cast<std::int32_t>(std::clamp<std::int64_t>(raw, 0, 100)), raw < kDiscouragedBelow};
}

double booster_leave_chance(bool discouraged) { return discouraged ? 0.25 : 0.06; }

std::int64_t booster_room(std::int64_t prestige) { return std::max<std::int64_t>(prestige, 0) / 8 + 2; }

double booster_arrival_chance(Finish finish) { return reached(finish, Finish::Regional) ? 0.7 : 0.4; }

}  // namespace bt
