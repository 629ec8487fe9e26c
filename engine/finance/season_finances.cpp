/*
 * Turns a played season's inputs into the income and cost lines of a program's books, then into
 * the university's support. season_books fills the lines, season_net reduces them to one result,
 * and university_support sets that result against the reserves and the stored grant. The grant it
 * returns for next year is the one to pass in at the following close, so the support carries from
 * season to season. Whole-dollar sums run in WideInt and are saturated to 64 bits only at the end.
 */
#include "engine/finance/season_finances.hpp"

#include <algorithm>
#include <array>

#include "engine/core/rounding.hpp"
#include "engine/core/saturating.hpp"
#include "engine/finance/facility_condition.hpp"
#include "engine/finance/facility_costs.hpp"
#include "engine/finance/facility_effect.hpp"
#include "engine/finance/gate.hpp"

namespace bt {
namespace {

constexpr double kGiftPerEnthusiasm = 0.8;
constexpr double kGiftBase = 0.2;
// Indexed by enum_index of the finish with no bounds check, so the entries must stay in the order
// of Finish and cover each of its values.
constexpr std::array<std::int64_t, 7> kPurses{0, 0, 75'000, 200'000, 500'000, 650'000, 900'000};
constexpr std::int64_t kRegionalHosting = 250'000;
constexpr std::int64_t kSuperHosting = 200'000;
constexpr double kConferencePerPrestige = 20'000;
constexpr double kConferenceBase = 100'000;
constexpr double kBaseTicket = 6;
constexpr double kTicketPerPrestige = 0.06;
constexpr std::int64_t kDonorsPerPrestige = 4'000;
constexpr std::int64_t kDonorsBase = 20'000;
constexpr std::int64_t kCampsPerPrestige = 2'500;
constexpr std::int64_t kCampsPerLevel = 15'000;
constexpr std::int64_t kCampsBase = 25'000;
constexpr std::int64_t kScholarship = 20'000;
constexpr double kTravelPerMile = 250;
constexpr double kTravelBase = 60'000;
constexpr std::int64_t kGrantBase = 150'000;
constexpr std::int64_t kGrantKeeps = 250'000;  // net results above this cut the grant
constexpr std::int64_t kGrantCut = 4;          // by a quarter of the excess

// The first listed facility of the kind.
const Facility* find_kind(std::span<const Facility> facilities, FacilityKind kind) {
    const auto it =
        std::find_if(facilities.begin(), facilities.end(), [&](const Facility& f) { return f.kind == kind; });
    // The pointer reaches into the caller's span and lasts no longer than that storage; null means
    // no facility of the kind is listed.
    return it != facilities.end() ? &*it : nullptr;
}

// Dollars rounded half up to the whole thousand (the amount is never negative).
WideInt to_thousand(WideInt dollars) { return (dollars + 500) / 1000 * 1000; }

// Covers a loss and adds the base: a net of -120,400 gives 270,400, rounded to 270,000, while a
// net of zero or above gives 150,000.
WideInt first_grant(WideInt net) { return to_thousand(std::max<WideInt>(-net, 0) + kGrantBase); }

}  // namespace

std::int64_t booster_gift(std::int64_t capacity, std::int32_t enthusiasm) {
    const double e = std::clamp(enthusiasm, 0, 100);
    // With a capacity of 50,000 and an enthusiasm of 50 this is (0.4 + 0.2) x 50,000 = 30,000
    // dollars.
    return round_saturating((e * kGiftPerEnthusiasm / 100 + kGiftBase) * static_cast<double>(capacity));
}

std::int64_t conference_payout(double average_prestige) {
    return round_saturating(average_prestige * kConferencePerPrestige + kConferenceBase);
}

double win_percentage(std::int64_t wins, std::int64_t losses) {
    // Widened before adding so the sum cannot overflow; a season without games divides by 1 and
    // gives 0.
    const WideInt games = WideInt{wins} + losses;
    return static_cast<double>(wins) / static_cast<double>(games == 0 ? 1 : games);
}

std::int64_t postseason_purse(Finish finish) { return kPurses[enum_index(finish)]; }

double ticket_price(std::int64_t prestige, std::uint8_t field_effective_level) {
    return kBaseTicket + kTicketPerPrestige * static_cast<double>(std::max<std::int64_t>(prestige, 0)) +
           field_ticket_bonus(field_effective_level);
}

SeasonBooks season_books(std::int64_t year, const SeasonFinanceInputs& in) {
    SeasonBooks out;
    BudgetYear& b = out.books;
    const double wp = win_percentage(in.wins, in.losses);
    const Facility* stadium = find_kind(in.facilities, FacilityKind::Stadium);
    const Facility* field = find_kind(in.facilities, FacilityKind::Field);
    // A program without a stadium goes through the same demand and seat functions with a zeroed
    // entry, so the lines below need no null check.
    const Facility stadium_or_none = stadium ? *stadium : Facility{FacilityKind::Stadium, 0, 0};

    out.demand = fan_demand(in.prestige, facility_condition(stadium_or_none.age), wp);
    out.fans = std::min(out.demand, static_cast<double>(stadium_seats(stadium_or_none.level)));
    out.ticket_price = ticket_price(in.prestige, field ? effective_level(*field) : 0);

    b.year = year;
    const double average_prestige = static_cast<double>(in.conference_prestige) /
                                    static_cast<double>(std::max<std::int64_t>(in.conference_members, 1));
    b.conference = conference_payout(average_prestige);
    // Uses the unrounded fans and price, so multiplying the rounded figures stored in the books
    // may not give this amount. Both must be set before this line.
    b.tickets = round_saturating(static_cast<double>(in.home_games) * out.fans * out.ticket_price);
    b.postseason = postseason_purse(in.finish) + (in.hosted_regional ? kRegionalHosting : 0) +
                   (in.hosted_super ? kSuperHosting : 0);
    b.boosters = in.booster_gifts;
    // The record scales the donations: prestige 50 and a 0.6 record give 220,000 x 1.1 = 242,000,
    // and an even record pays the sum unscaled.
    b.donors =
        round_saturating(static_cast<double>(WideInt{kDonorsPerPrestige} * in.prestige + kDonorsBase) * (wp + 0.5));
    // Counts one facility per kind, the first listed, by its effective level; the upkeep below
    // charges each listed facility by its plain level.
    WideInt working_levels = 0;
    for (const FacilityKind kind : kFacilityKinds) {
        if (const Facility* f = find_kind(in.facilities, kind)) working_levels += effective_level(*f);
    }
    b.camps = saturate_i64(WideInt{kCampsPerPrestige} * in.prestige + kCampsPerLevel * working_levels + kCampsBase);

    b.salaries = in.salaries;
    b.scholarships = mul_saturating(kScholarship, in.scholarships);
    WideInt upkeep = 0;
    for (const Facility& f : in.facilities) upkeep += facility_upkeep(f.kind, f.level);
    b.upkeep = saturate_i64(upkeep);
    // Floating-point sums depend on the order of their terms, so the fixed order of the distances
    // keeps the result repeatable.
    double miles = 0;
    for (const double d : in.conference_distances) miles += d;
    miles /= static_cast<double>(std::max<std::size_t>(in.conference_distances.size(), 1));
    // A mean of 400 miles costs 100,000 + 60,000 = 160,000; with no distances the mean is 0 and
    // the base remains.
    b.travel = round_saturating(miles * kTravelPerMile + kTravelBase);
    b.operations = round_saturating(kOperationsPerFan * static_cast<double>(in.home_games) * out.fans);

    b.home_games = in.home_games;
    b.demand = round_saturating(out.demand);
    b.fans = round_saturating(out.fans);
    b.ticket_price = round_saturating(out.ticket_price * 100);
    return out;
}

std::int64_t season_net(const BudgetYear& b) {
    // Widening the first operand is enough: the sum runs left to right, so each later addition is
    // wide too.
    const WideInt income = WideInt{b.conference} + b.tickets + b.postseason + b.boosters + b.donors + b.camps;
    const WideInt costs = WideInt{b.salaries} + b.scholarships + b.upkeep + b.travel + b.operations;
    return saturate_i64(income - costs);
}

UniversitySupport university_support(std::optional<std::int64_t> grant, std::int64_t reserves, std::int64_t net) {
    const WideInt g = grant ? WideInt{*grant} : first_grant(net);
    const WideInt left = WideInt{reserves} + net + g;
    // Reserves of 100,000, a net of -400,000 and a grant of 150,000 leave -150,000, so the
    // university pays 300,000 and the reserves end at exactly zero.
    const WideInt university = g + std::max<WideInt>(-left, 0);
    WideInt next = 0;
    if (left < 0) {
        next = first_grant(net);
    } else {
        // A net of 450,000 is 200,000 over the limit and cuts 50,000, turning a grant of 150,000
        // into 100,000; a large enough net brings it to zero, not below.
        const WideInt cut = std::max<WideInt>(WideInt{net} - kGrantKeeps, 0) / kGrantCut;
        next = to_thousand(std::max<WideInt>(g - cut, 0));
    }
    return {saturate_i64(university), saturate_i64(university + net), saturate_i64(next)};
}

}  // namespace bt
