#include "engine/development/staff_moves.hpp"

#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/finance/coach_salary.hpp"

namespace bt {
namespace {

// A coach whose three ratings add up to `sum` (as evenly as they go), paid `salary`; without a salary
// he asks coach_salary of his ratings, as the market lists him.
StaffCoach coach(std::int64_t id, std::int32_t sum, std::optional<std::int64_t> salary = std::nullopt) {
    StaffCoach c{.id = id, .recruiting = sum / 3, .scouting = sum / 3, .development = sum - 2 * (sum / 3)};
    c.salary = salary.value_or(coach_salary(c.recruiting, c.scouting, c.development));
    return c;
}

std::vector<std::int64_t> ids(const std::vector<StaffCoach>& coaches) {
    std::vector<std::int64_t> out;
    for (const StaffCoach& c : coaches) out.push_back(c.id);
    return out;
}

TEST(StaffMoves, PolicyByPersona) {
    EXPECT_EQ(staff_policy(Persona::Builder).staff_cap, 4);
    EXPECT_DOUBLE_EQ(staff_policy(Persona::Builder).hiring_share, 0.15);
    EXPECT_EQ(staff_policy(Persona::WinNow).staff_cap, 5);
    EXPECT_DOUBLE_EQ(staff_policy(Persona::WinNow).hiring_share, 0.25);
    EXPECT_EQ(staff_policy(Persona::Frugal).staff_cap, 3);
    EXPECT_DOUBLE_EQ(staff_policy(Persona::Frugal).hiring_share, 0.10);
}

TEST(StaffMoves, InTheRedShedsTheBestPaidDownToThree) {
    const std::vector<StaffCoach> market{coach(90, 60), coach(91, 20)};
    StaffProgram red{.program_id = 1, .net = -1, .persona = Persona::WinNow, .assistants = {}};
    red.assistants = {coach(5, 90, 90000), coach(2, 150, 150000), coach(1, 90, 100000), coach(4, 150, 150000),
                      coach(3, 120, 120000)};
    // Equal salaries go in coach id order; nobody is hired however open the places.
    StaffDecision decision = decide_staff_moves(red, market);
    EXPECT_EQ(ids(decision.releases), (std::vector<std::int64_t>{2, 4}));
    EXPECT_TRUE(decision.hires.empty());

    red.assistants.resize(4);
    EXPECT_EQ(ids(decide_staff_moves(red, market).releases), (std::vector<std::int64_t>{2}));
    red.assistants.resize(3);
    decision = decide_staff_moves(red, market);
    EXPECT_TRUE(decision.releases.empty());
    EXPECT_TRUE(decision.hires.empty());
}

TEST(StaffMoves, InTheBlackFillsOpenPlacesWithTheBestThatFit) {
    // Asking salaries: averages 60 186,000; 35 78,000; 25 55,000; 20 50,000.
    const std::vector<StaffCoach> market{coach(10, 180), coach(11, 105), coach(12, 75), coach(13, 60), coach(14, 60)};
    ASSERT_EQ(market[1].salary, 78000);
    ASSERT_EQ(market[2].salary, 55000);
    StaffProgram program{
        .program_id = 1, .net = 1000000, .persona = Persona::WinNow, .assistants = {}};  // 250,000 to spend
    program.assistants = {coach(1, 120, 95000), coach(2, 90, 65000)};
    // 186,000 leaves 64,000: 78,000 no longer fits, 55,000 does, then 9,000 buys nobody. No trade:
    // nobody left reaches the weakest's 30 + 8.
    const StaffDecision decision = decide_staff_moves(program, market);
    EXPECT_EQ(ids(decision.hires), (std::vector<std::int64_t>{10, 12}));
    EXPECT_TRUE(decision.releases.empty());

    // The persona's cap counts the staff already there: a builder with three takes one more.
    program.persona = Persona::Builder;
    program.net = 100000000;
    program.assistants.push_back(coach(3, 120, 95000));
    EXPECT_EQ(ids(decide_staff_moves(program, market).hires).front(), 10);
    EXPECT_EQ(decide_staff_moves(program, market).hires.size(), 1U);
}

TEST(StaffMoves, TradeForAClearlyBetterFreeAgent) {
    // A frugal program at its cap of three, net 400,000: a budget of 40,000. Its weakest averages 50
    // and is paid 136,000.
    StaffProgram program{.program_id = 1, .net = 400000, .persona = Persona::Frugal, .assistants = {}};
    program.assistants = {coach(1, 180, 186000), coach(2, 150, 136000), coach(3, 180, 186000)};

    const StaffDecision taken = decide_staff_moves(program, std::vector<StaffCoach>{coach(20, 174)});
    ASSERT_EQ(taken.hires.size(), 1U);
    EXPECT_EQ(taken.hires[0].salary, 176000);  // 58 >= 50 + 8 and 176,000 - 136,000 <= 40,000
    EXPECT_EQ(ids(taken.releases), (std::vector<std::int64_t>{2}));

    const StaffDecision short_of_the_bar = decide_staff_moves(program, std::vector<StaffCoach>{coach(21, 173)});
    EXPECT_TRUE(short_of_the_bar.hires.empty());  // 57.67
    EXPECT_TRUE(short_of_the_bar.releases.empty());
    EXPECT_TRUE(decide_staff_moves(program, std::vector<StaffCoach>{coach(22, 174, 176001)}).hires.empty());

    // The first good enough in market order, not the best; among equally weak assistants the lowest id.
    program.assistants = {coach(7, 150, 136000), coach(3, 150, 136000), coach(5, 180, 186000)};
    const StaffDecision first =
        decide_staff_moves(program, std::vector<StaffCoach>{coach(30, 240, 500000), coach(31, 174)});
    EXPECT_EQ(ids(first.releases), (std::vector<std::int64_t>{3}));
    EXPECT_EQ(ids(first.hires), (std::vector<std::int64_t>{31}));
}

TEST(StaffMoves, NoTradeWithoutAssistantsAndNoHireWithoutMoney) {
    StaffProgram empty{.program_id = 1, .net = 600000, .persona = Persona::Frugal, .assistants = {}};  // 60,000
    const StaffDecision hires = decide_staff_moves(empty, std::vector<StaffCoach>{coach(11, 240), coach(10, 60)});
    EXPECT_EQ(ids(hires.hires), (std::vector<std::int64_t>{10}));
    EXPECT_TRUE(hires.releases.empty());

    // Net 0 hires nobody, but a trade that costs nothing goes through.
    StaffProgram broke{.program_id = 2, .net = 0, .persona = Persona::Frugal, .assistants = {}};
    broke.assistants = {coach(1, 90, 300000)};
    const StaffDecision trade = decide_staff_moves(broke, std::vector<StaffCoach>{coach(13, 180), coach(12, 60)});
    EXPECT_EQ(ids(trade.releases), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(ids(trade.hires), (std::vector<std::int64_t>{13}));
}

TEST(StaffMoves, ProgramsTakeTurnsOnOneMarket) {
    // Richest first, equal nets by lower id: program 9 takes the 65,000 coach, program 2 the 50,000
    // one, program 5 (same net as 2) finds nothing it can afford.
    std::vector<StaffProgram> programs{
        {.program_id = 5, .net = 600000, .persona = Persona::Frugal, .assistants = {}},
        {.program_id = 2, .net = 600000, .persona = Persona::Frugal, .assistants = {}},
        {.program_id = 9, .net = 1000000, .persona = Persona::Frugal, .assistants = {}},
    };
    const std::vector<StaffMove> moves = plan_staff_moves(programs, {coach(40, 90), coach(41, 60)});
    EXPECT_EQ(moves, (std::vector<StaffMove>{
                         {.kind = StaffMoveKind::Hire, .program_id = 9, .coach_id = 40, .salary = 65000},
                         {.kind = StaffMoveKind::Hire, .program_id = 2, .coach_id = 41, .salary = 50000},
                     }));
}

TEST(StaffMoves, ReleasedCoachJoinsTheMarketAfterHisEquals) {
    // Program 1 trades its weakest (average 40, paid 120,000) for coach 50 (average 50); he joins the
    // market asking 95,000, after coaches 51 and 52 of his average and before coach 53 (30).
    StaffProgram trader{.program_id = 1, .net = 2000000, .persona = Persona::Frugal, .assistants = {}};
    trader.assistants = {coach(1, 120, 120000), coach(2, 180, 186000), coach(3, 180, 186000)};
    const std::vector<StaffCoach> market{coach(50, 150), coach(51, 120), coach(52, 120), coach(53, 90)};
    const std::vector<StaffProgram> programs{
        trader,
        {.program_id = 2, .net = 1900000, .persona = Persona::Frugal, .assistants = {}},  // 190,000: two of average 40
        {.program_id = 3,
         .net = 1000000,
         .persona = Persona::Frugal,
         .assistants = {}},  // 100,000: the first that fits
    };
    const std::vector<StaffMove> moves = plan_staff_moves(programs, market);
    EXPECT_EQ(moves, (std::vector<StaffMove>{
                         {.kind = StaffMoveKind::Release, .program_id = 1, .coach_id = 1, .salary = 0},
                         {.kind = StaffMoveKind::Hire, .program_id = 1, .coach_id = 50, .salary = 136000},
                         {.kind = StaffMoveKind::Hire, .program_id = 2, .coach_id = 51, .salary = 95000},
                         {.kind = StaffMoveKind::Hire, .program_id = 2, .coach_id = 52, .salary = 95000},
                         {.kind = StaffMoveKind::Hire, .program_id = 3, .coach_id = 1, .salary = 95000},
                     }));
}

TEST(StaffMoves, ExtremeAmountsNeitherWrapNorCrash) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    StaffProgram rich{.program_id = 1, .net = kMax, .persona = Persona::WinNow, .assistants = {}};
    rich.assistants = {coach(1, 30, kMin), coach(2, 30, kMax)};
    StaffProgram poor{.program_id = 2, .net = kMin, .persona = Persona::WinNow, .assistants = {}};
    poor.assistants = {coach(3, 30, kMax), coach(4, 30, kMin), coach(5, 30, kMax), coach(6, 30, 0)};
    const std::vector<StaffMove> moves =
        plan_staff_moves(std::vector<StaffProgram>{poor, rich}, {coach(10, 297, kMax), coach(11, 60), coach(12, 60)});
    // The rich program hires the two it can pay (not the one asking the most a salary can be) and trades
    // nothing: replacing a coach paid the least possible would cost more than any budget.
    EXPECT_EQ(moves, (std::vector<StaffMove>{
                         {.kind = StaffMoveKind::Hire, .program_id = 1, .coach_id = 11, .salary = 50000},
                         {.kind = StaffMoveKind::Hire, .program_id = 1, .coach_id = 12, .salary = 50000},
                         {.kind = StaffMoveKind::Release, .program_id = 2, .coach_id = 3, .salary = 0},
                     }));
}

}  // namespace
}  // namespace bt
