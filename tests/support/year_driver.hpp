#pragma once
// One year of an open save played through the command interface alone, as a coach who leaves every
// choice to his staff: from the preseason (a program chosen) through the regular season by one "sim"
// of the phase, the postseason round by round, the season review (taking the first open offer when he
// is fired), the budget and staff phases, recruiting by the staff's automatic weeks with signing
// finished by its command, and the offseason to the next preseason. The acceptance tests and the
// long-run benchmark play their years with it.
//
//   test::play_year(call, {.entering = [](std::string_view phase) { ... }});
//
// Any refused command throws std::runtime_error naming the command, the year and the phase.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/command/dispatcher.hpp"

namespace bt::test {

// Runs one command of the open save and returns its answer.
using CommandCall = std::function<Answer(const std::string& name, const json::Json& args)>;

// Where a caller looks in while the year is played.
struct YearHooks {
    // A phase begins (its stored name), before its commands run; the last call is the next preseason.
    std::function<void(std::string_view phase)> entering;
    // Signing is finished and recruiting closed, before the move into the class rankings.
    std::function<void()> recruiting_closed;
};

class YearDriver {
public:
    YearDriver(CommandCall call, YearHooks hooks) : call_(std::move(call)), hooks_(std::move(hooks)) {}

    void play() {
        state_ = run("game_state");
        expect_phase("preseason");
        enter();
        advance("regular_season");
        run("sim", {{"scope", "phase"}});
        advance("postseason");
        for (int round = 0; !state_["can_advance"].get<bool>(); ++round) {
            if (round == kMostRounds) fail("sim", "the postseason never ended");
            state_ = run("sim", {{"scope", "round"}});
        }
        advance("postseason_wrap");
        take_a_job_if_fired();
        advance("program_investment");
        advance("roster_attrition");
        advance("recruiting");
        recruit_by_staff();
        advance("class_rankings");
        advance("development");
        advance("preseason");
    }

private:
    static constexpr int kMostRounds = 60;
    static constexpr std::int64_t kRecruitingWeeks = 4;
    static constexpr std::int64_t kSigningWeek = kRecruitingWeeks + 1;

    std::string phase() const { return state_["phase"].get<std::string>(); }
    std::int64_t recruiting_week() const { return state_["recruiting_week"].get<std::int64_t>(); }

    [[noreturn]] void fail(const std::string& command, const std::string& error) const {
        throw std::runtime_error(command + " in " + state_["year"].dump() + " " + state_["phase"].dump() + ": " +
                                 error);
    }

    OrderedJson run(const std::string& command, const json::Json& args = json::Json::object()) {
        Answer answer = call_(command, args);
        if (!answer.ok) fail(command, answer.value.is_string() ? answer.value.get<std::string>() : answer.value.dump());
        return std::move(answer.value);
    }

    void expect_phase(const std::string& expected) const {
        if (phase() != expected) fail("advance", "in " + phase() + " where " + expected + " was expected");
    }

    void enter() const {
        if (hooks_.entering) hooks_.entering(phase());
    }

    void advance(const std::string& into) {
        state_ = run("advance");
        expect_phase(into);
        enter();
    }

    // A fired coach cannot leave the season review until he takes one of his offers.
    void take_a_job_if_fired() {
        if (state_["can_advance"].get<bool>()) return;
        const OrderedJson review = run("evaluation");
        for (const auto& offer : review["offers"]) {
            if (offer["status"] != "open") continue;
            state_ = run("accept_offer", {{"programId", offer["program_id"].get<std::int64_t>()}});
            return;
        }
        fail("evaluation", "no open offer for a coach who cannot move on");
    }

    void recruit_by_staff() {
        for (std::int64_t week = 1; week <= kRecruitingWeeks; ++week) {
            run("auto_recruit_week");
            run("end_recruiting_week");
        }
        state_ = run("game_state");
        if (recruiting_week() == kSigningWeek) state_ = run("finish_signing");
        if (recruiting_week() <= kSigningWeek) fail("finish_signing", "recruiting is still open");
        if (hooks_.recruiting_closed) hooks_.recruiting_closed();
    }

    CommandCall call_;
    YearHooks hooks_;
    OrderedJson state_;
};

// Plays the open save's year from its preseason to the next one.
inline void play_year(CommandCall call, YearHooks hooks = {}) { YearDriver(std::move(call), std::move(hooks)).play(); }

}  // namespace bt::test
