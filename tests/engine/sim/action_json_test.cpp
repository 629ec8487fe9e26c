/*
 * Checks the JSON form of an Action in both directions. Accepted text is read, compared with the
 * expected value and written back, which must give one fixed spelling with kind first. Refused
 * text must throw a ReadError whose message names the cause.
 */
#include "engine/sim/action_json.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/json/write.hpp"

namespace bt::sim {
namespace {

TEST(ActionJson, ReadsAnyKeyOrderAndWritesTheCanonicalForm) {
    struct Case {
        const char* text;
        Action action;
        const char* written;
    };
    // The initializers are positional: PinchRun takes base then id, Defense takes id then out.
    // Swapping two integers would still compile, so the cases use different numbers. Keys that a
    // kind doesn't use, such as id for staff or the nested a, are skipped on reading and gone when
    // written.
    const Case cases[] = {
        {R"({"id":7,"kind":"pitcher"})", action::BringIn{7}, R"({"kind":"pitcher","id":7})"},
        {R"({"kind":"pinch_hit","id":-3})", action::PinchHit{-3}, R"({"kind":"pinch_hit","id":-3})"},
        {R"({"id":4,"base":1,"kind":"pinch_run"})", action::PinchRun{1, 4}, R"({"kind":"pinch_run","base":1,"id":4})"},
        {R"({"kind":"pinch_run","base":3,"id":4})", action::PinchRun{3, 4}, R"({"kind":"pinch_run","base":3,"id":4})"},
        {R"({"out":2,"kind":"defense","id":9})", action::Defense{9, 2}, R"({"kind":"defense","id":9,"out":2})"},
        {R"({"kind":"switch","b":5,"a":6})", action::Switch{6, 5}, R"({"kind":"switch","a":6,"b":5})"},
        {R"({"call":"steal","kind":"call"})", action::MakeCall{Call::Steal}, R"({"kind":"call","call":"steal"})"},
        {R"({"kind":"staff","id":3})", action::Staff{}, R"({"kind":"staff"})"},
        {R"({"kind":"pitcher","id":7,"a":[1,{}]})", action::BringIn{7}, R"({"kind":"pitcher","id":7})"},
    };
    for (const Case& c : cases) {
        const Action read = json::read_text<Action>(c.text);
        EXPECT_EQ(read, c.action) << c.text;
        EXPECT_EQ(json::write_text(write_action(read)), c.written);
    }
}

TEST(ActionJson, RefusesWhatDoesNotRead) {
    const std::string kinds = "one of `pitcher`, `pinch_hit`, `pinch_run`, `defense`, `switch`, `call`, `staff`";
    struct Case {
        const char* text;
        std::string message;
    };
    // Kind and call names are case-sensitive. base is read as unsigned and refuses -1, while id is
    // signed and accepted -3 above. A number with a decimal point is no integer, even when it is
    // whole.
    const Case cases[] = {
        {R"({"kind":"pinch_run","id":4})", "missing field `base`"},
        {R"({"id":4})", "missing field `kind`"},
        {R"({"kind":"Call","call":"normal"})", "unknown variant `Call`, expected " + kinds},
        {R"({"kind":"call","call":"Bunt"})",
         "unknown variant `Bunt`, expected one of `normal`, `bunt`, `steal`, `walk`"},
        {R"({"kind":"pinch_run","base":-1,"id":4})", "invalid value: integer `-1`, expected u64"},
        {R"({"kind":"pitcher","id":7.0})", "invalid type: floating point `7.0`, expected i64"},
        {R"("staff")", "invalid type: string \"staff\", expected internally tagged enum Action"},
        {"null", "invalid type: null, expected internally tagged enum Action"},
        {R"({"kind":"staff","kind":"staff"})", "duplicate field `kind`"},
    };
    for (const Case& c : cases) {
        try {
            json::read_text<Action>(c.text);
            // Reached only if nothing was thrown. The failure is recorded and the loop goes on to
            // the remaining cases.
            ADD_FAILURE() << c.text << " read";
        } catch (const json::ReadError& e) {
            // Only the start of the text is compared, so what() may carry more after the message.
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << c.text << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace bt::sim
