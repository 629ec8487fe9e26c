#pragma once
// Runs a command through the real dispatcher and waits for its one answer.

#include <chrono>
#include <future>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/command/dispatcher.hpp"
#include "engine/json/write.hpp"

namespace bt::test {

// An answer's text as the value it reads back as (an error: its text as a JSON string). Every answer is
// checked to be written as the writer of value trees writes it: a body that writes its text straight from
// its rows answers byte for byte what its value would have been written as.
inline Answer answer_of(const AnswerText& sent) {
    if (!sent.ok) return Answer{false, OrderedJson(sent.text)};
    Answer answer{true, OrderedJson::parse(sent.text)};
    EXPECT_EQ(json::write_text(answer.value), sent.text) << "an answer's text is not as its value is written";
    return answer;
}

// The answer as the window gets it, read back as a value.
inline Answer call(Context& ctx, const std::string& name, Json args = Json::object()) {
    auto promise = std::make_shared<std::promise<AnswerText>>();
    auto future = promise->get_future();
    dispatch(ctx, Call{name, std::move(args), [promise](AnswerText a) { promise->set_value(std::move(a)); }});
    // A guard against a hang, not a speed check: a sanitizer build on a busy machine can take minutes to
    // create the built-in world.
    if (future.wait_for(std::chrono::minutes(10)) != std::future_status::ready) {
        throw std::runtime_error("command " + name + " was not answered");
    }
    return answer_of(future.get());
}

// A session without a save, a windowless shell and the context that joins them.
struct Harness {
    Session session;
    HeadlessShell shell;
    Context ctx{session, shell};

    Answer operator()(const std::string& name, Json args = Json::object()) { return call(ctx, name, std::move(args)); }
};

// The result of a call that should succeed; a failed one fails the test with its error text.
inline OrderedJson result_of(Context& ctx, const std::string& name, Json args = Json::object()) {
    Answer answer = call(ctx, name, std::move(args));
    EXPECT_TRUE(answer.ok) << name << ": " << answer.value.dump();
    return answer.ok ? std::move(answer.value) : OrderedJson();
}

// The error text of a failed call ("" when the call succeeded).
inline std::string error_of(const Answer& answer) {
    return answer.ok ? std::string() : answer.value.get<std::string>();
}

}  // namespace bt::test
