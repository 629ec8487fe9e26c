/*
 * Plans assistant releases and hires as data, changing nothing outside its own copies. Programs
 * are put in turn order, each is decided against the market as it stands, and its moves are
 * applied to that market before the next one looks. The decisions rely on two orders: assistants
 * by id, which settles ties, and the market from best to worst, which lets the first match be the
 * best one.
 */
#include "engine/development/staff_moves.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/rounding.hpp"
#include "engine/core/saturating.hpp"
#include "engine/finance/coach_salary.hpp"

namespace bt {
namespace {

// A free agent must beat the weakest assistant's average by this much to replace him.
constexpr double kTradeMargin = 8.0;
// A program in the red keeps this many assistants.
constexpr std::size_t kLeanStaff = 3;

StaffDecision decide_in_red(const StaffProgram& program) {
    StaffDecision decision;
    // This guard also keeps the subtraction below from wrapping, since sizes are unsigned.
    if (program.assistants.size() <= kLeanStaff) return decision;
    std::vector<StaffCoach> by_pay = program.assistants;
    // The stable sort keeps the incoming id order among equal salaries, so the lower id leaves
    // first. With five assistants the two best paid go.
    std::stable_sort(by_pay.begin(), by_pay.end(),
                     [](const StaffCoach& a, const StaffCoach& b) { return a.salary > b.salary; });
    by_pay.resize(program.assistants.size() - kLeanStaff);
    decision.releases = std::move(by_pay);
    return decision;
}

// Whether a salary fits within what is left of the budget, `offset` being a salary given up for it:
// salary - offset <= budget, compared without wrapping.
bool fits(std::int64_t salary, std::int64_t offset, std::int64_t budget) {
    std::int64_t limit = 0;
    // An overflow with a positive offset means the limit lies above every 64-bit salary, so it
    // fits; with a negative one it lies below them all. A zero offset cannot overflow.
    if (__builtin_add_overflow(budget, offset, &limit)) return offset > 0;
    return salary <= limit;
}

StaffDecision decide_in_black(const StaffProgram& program, std::span<const StaffCoach> market) {
    StaffDecision decision;
    const StaffPolicy policy = staff_policy(program.persona);
    // A win-now program with a net of 200,000 may spend 50,000.
    std::int64_t budget = truncate_saturating(static_cast<double>(program.net) * policy.hiring_share);
    std::vector<StaffCoach> left(market.begin(), market.end());

    // Raised to zero before the cast, because a negative cap would turn into a huge unsigned one.
    const std::size_t cap = static_cast<std::size_t>(std::max(policy.staff_cap, 0));
    while (program.assistants.size() + decision.hires.size() < cap) {
        // The first affordable coach is the best one within the budget; dearer ones are passed
        // over. With 50,000 and salaries of 60,000, 30,000 and 25,000, the second is hired and the
        // 20,000 left buys nobody.
        const auto affordable =
            std::find_if(left.begin(), left.end(), [&](const StaffCoach& c) { return fits(c.salary, 0, budget); });
        if (affordable == left.end()) break;
        budget = sub_saturating(budget, affordable->salary);
        decision.hires.push_back(*affordable);
        left.erase(affordable);
    }

    if (program.assistants.empty() || left.empty()) return decision;
    // Only assistants held before this turn can be traded away, not the hires just made. Among
    // equal averages the first is taken, which is the lowest id.
    const auto weakest = std::min_element(
        program.assistants.begin(), program.assistants.end(),
        [](const StaffCoach& a, const StaffCoach& b) { return rating_average(a) < rating_average(b); });
    const double bar = rating_average(*weakest) + kTradeMargin;
    // The leaving salary counts towards the new one: with 20,000 left and a weakest assistant on
    // 40,000, a coach asking 60,000 fits. An average of 50 needs a replacement of at least 58.
    const auto better = std::find_if(left.begin(), left.end(), [&](const StaffCoach& c) {
        return rating_average(c) >= bar && fits(c.salary, weakest->salary, budget);
    });
    if (better != left.end()) {
        decision.releases.push_back(*weakest);
        decision.hires.push_back(*better);
    }
    return decision;
}

void join_market(std::vector<StaffCoach>& market, StaffCoach coach) {
    coach.salary = coach_salary(coach.recruiting, coach.scouting, coach.development);
    const double average = rating_average(coach);
    // Stopping at the first strictly lower average puts the coach behind his equals and keeps the
    // market sorted; if nobody is lower he goes last.
    const auto at =
        std::find_if(market.begin(), market.end(), [&](const StaffCoach& c) { return rating_average(c) < average; });
    market.insert(at, coach);
}

void leave_market(std::vector<StaffCoach>& market, std::int64_t coach_id) {
    const auto at = std::find_if(market.begin(), market.end(), [&](const StaffCoach& c) { return c.id == coach_id; });
    if (at != market.end()) market.erase(at);
}

}  // namespace

double rating_average(const StaffCoach& coach) {
    const std::int64_t sum = std::int64_t{coach.recruiting} + coach.scouting + coach.development;
    return static_cast<double>(sum) / 3.0;
}

StaffPolicy staff_policy(Persona persona) {
    switch (persona) {
    case Persona::Builder: return StaffPolicy{.staff_cap = 4, .hiring_share = 0.15};
    case Persona::WinNow: return StaffPolicy{.staff_cap = 5, .hiring_share = 0.25};
    case Persona::Frugal: break;
    }
    // Frugal leaves the switch to end here, as would a value outside the enum.
    return StaffPolicy{.staff_cap = 3, .hiring_share = 0.10};
}

StaffDecision decide_staff_moves(const StaffProgram& program, std::span<const StaffCoach> market) {
    // Ties among assistants (equal pay, equal averages) go by coach id.
    StaffProgram by_id = program;
    std::sort(by_id.assistants.begin(), by_id.assistants.end(),
              [](const StaffCoach& a, const StaffCoach& b) { return a.id < b.id; });
    // A net of exactly zero counts as in the black, with a budget of zero: a trade for a coach who
    // costs no more is still possible.
    if (by_id.net < 0) return decide_in_red(by_id);
    return decide_in_black(by_id, market);
}

std::vector<StaffMove> plan_staff_moves(std::span<const StaffProgram> programs, std::vector<StaffCoach> market) {
    std::vector<const StaffProgram*> turns;
    turns.reserve(programs.size());
    for (const StaffProgram& program : programs) turns.push_back(&program);
    std::sort(turns.begin(), turns.end(), [](const StaffProgram* a, const StaffProgram* b) {
        if (a->net != b->net) return a->net > b->net;
        return a->program_id < b->program_id;
    });

    std::vector<StaffMove> moves;
    for (const StaffProgram* program : turns) {
        // The decision holds copies of the coaches, so the market can change while its lists are
        // walked. It is complete before any release joins the market, so a program cannot hire
        // back a coach it drops in the same turn.
        const StaffDecision decision = decide_staff_moves(*program, market);
        for (const StaffCoach& coach : decision.releases) {
            join_market(market, coach);
            moves.push_back(StaffMove{
                .kind = StaffMoveKind::Release, .program_id = program->program_id, .coach_id = coach.id, .salary = 0});
        }
        for (const StaffCoach& coach : decision.hires) {
            leave_market(market, coach.id);
            moves.push_back(StaffMove{.kind = StaffMoveKind::Hire,
                                      .program_id = program->program_id,
                                      .coach_id = coach.id,
                                      .salary = coach.salary});
        }
    }
    return moves;
}

}  // namespace bt
