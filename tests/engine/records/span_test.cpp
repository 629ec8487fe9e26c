/*
 * Reads Span values from JSON text and compares them, row by row, with the Span expected or with
 * the full text of the json::ReadError expected. Both tests go through read_span, which parses the
 * text first and then reads the parsed value.
 */
#include "engine/records/span.hpp"

#include <gtest/gtest.h>

namespace bt::records {
namespace {

Span read_span(const char* text) { return json::read<Span>(json::Json::parse(text)); }

TEST(SpanArgument, ReadsTheThreeKinds) {
    // A null year counts as no year for the two kinds that take none. The year 9223372036854775807
    // is the largest i64, and it must come through exactly, without rounding.
    const struct {
        const char* text;
        Span span;
    } cases[] = {
        {R"({"kind": "season", "year": 2027})", Span::season(2027)},
        {R"({"kind": "season", "year": -4})", Span::season(-4)},
        {R"({"kind": "season", "year": 9223372036854775807})", Span::season(9223372036854775807)},
        {R"({"kind": "best_seasons"})", Span::best_seasons()},
        {R"({"kind": "best_seasons", "year": null})", Span::best_seasons()},
        {R"({"kind": "career"})", Span::career()},
        {R"({"kind": "career", "year": null})", Span::career()},
    };
    for (const auto& c : cases) EXPECT_EQ(read_span(c.text), c.span) << c.text;
}

TEST(SpanArgument, RefusesWhatIsNoSpan) {
    // Messages are compared in full, so their wording is part of the contract. The integer
    // 9223372036854775808 is one past the i64 range and must be refused, not wrapped or read as a
    // float.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"kind": "season"})", "missing field `year`"},
        {R"({"kind": "season", "year": null})", "invalid type: null, expected i64"},
        {R"({"kind": "season", "year": 2027.5})", "invalid type: floating point `2027.5`, expected i64"},
        {R"({"kind": "season", "year": 9223372036854775808})",
         "invalid value: integer `9223372036854775808`, expected i64"},
        {R"({"kind": "career", "year": 2027})", "invalid type: integer `2027`, expected unit variant"},
        {R"({"kind": "best_seasons", "year": 2027})", "invalid type: integer `2027`, expected unit variant"},
        {R"({"kind": "decade"})", "unknown variant `decade`, expected one of `season`, `best_seasons`, `career`"},
        {R"({"year": 2027})", "missing field `kind`"},
        {R"("career")", "invalid type: string \"career\", expected adjacently tagged enum Span"},
    };
    for (const auto& c : cases) {
        try {
            read_span(c.text);
            // Reached only when nothing was thrown. The failure does not end the test, so the
            // remaining rows still run.
            ADD_FAILURE() << c.text << " was read";
        } catch (const json::ReadError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
    }
}

}  // namespace
}  // namespace bt::records
