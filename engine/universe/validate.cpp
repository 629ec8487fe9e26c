/*
 * Validation goes from general to specific: first the universe's naming texts, its name and its
 * program count, then the conferences, then the programs, and it stops at the first failure.
 * validate_universe runs the per-record checks and wraps their message in a Problem with neither
 * file nor line. It adds what a single record can't show: that abbreviations and school names are
 * unique, that each program's conference exists and that each conference has enough members. The
 * member count comes last because it relies on the program loop having matched each program to a
 * conference.
 */
#include "engine/universe/validate.hpp"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/text/name_limit.hpp"
#include "engine/text/number.hpp"
#include "engine/text/unicode.hpp"

namespace bt {
namespace {

// The length limit counts characters, not bytes, and the loop tests decoded code points: 0 to 31
// and 127 to 159 are control characters. A test on single bytes would refuse ordinary letters,
// since É is stored in UTF-8 as 195 137 and the second byte falls in that range. The loop has no
// step of its own because next_code_point moves pos forward.
bool is_valid_naming_text(std::string_view text) {
    if (text::is_blank(text) || text::count_chars(text) > kMaxNamingChars) return false;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = text::next_code_point(text, pos);
        if (c <= 31 || (c >= 127 && c <= 159)) return false;
    }
    return true;
}

Problem whole(std::string message) { return Problem{std::nullopt, std::nullopt, std::move(message)}; }

}  // namespace

bool is_hex_color(std::string_view text) {
    // The size test comes first so that text[0] and substr(1) are valid even for an empty string.
    if (text.size() != 7 || text[0] != '#') return false;
    for (char c : text.substr(1)) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    return true;
}

std::optional<std::string> validate_conference(const Conference& conference) {
    // This message names no conference because the abbreviation, which the later messages start
    // with, may itself be the blank one.
    if (text::is_blank(conference.abbrev) || text::is_blank(conference.name)) {
        return "every conference needs an abbreviation and a name";
    }
    if (text::count_chars(conference.abbrev) > kMaxAbbrevChars) {
        return fmt::format("{}: abbreviations are {} characters at most", conference.abbrev, kMaxAbbrevChars);
    }
    if (text::name_too_long(conference.name)) {
        return fmt::format("{}: a conference name is {} characters at most", conference.abbrev, text::kMaxNameChars);
    }
    return std::nullopt;
}

std::optional<std::string> validate_program(const Program& program) {
    // A school name too long to show is not shown in the message either.
    if (text::name_too_long(program.school)) {
        return fmt::format("a school name is {} characters at most", text::kMaxNameChars);
    }
    // Only an empty school is replaced by "a program"; one made of spaces is quoted as it stands.
    // Once the loop below has passed, the school is known not to be blank, so the later messages
    // use it directly.
    const std::string_view who = program.school.empty() ? std::string_view("a program") : program.school;
    // The order of the entries decides which field is reported when several are wrong. The
    // pointers avoid copying the strings.
    const std::pair<std::string_view, const std::string*> texts[] = {{"school", &program.school},
                                                                     {"nickname", &program.nickname},
                                                                     {"city", &program.city},
                                                                     {"state", &program.state}};
    for (const auto& [label, value] : texts) {
        if (text::is_blank(*value)) return fmt::format("{}: missing {}", who, label);
        if (text::name_too_long(*value)) {
            return fmt::format("{}: the {} is {} characters at most", who, label, text::kMaxNameChars);
        }
    }
    // Written so that a NaN fails the test.
    if (!(std::abs(program.lat) <= 90.0) || !(std::abs(program.lon) <= 180.0)) {
        return fmt::format("{}: location {}, {} is off the map", program.school, text::format_plain(program.lat),
                           text::format_plain(program.lon));
    }
    if (program.prestige > kMaxPrestige) return fmt::format("{}: prestige runs 0–99", program.school);
    for (const std::string* color : {&program.primary, &program.secondary}) {
        if (!is_hex_color(*color)) return fmt::format("{}: {} isn't a #rrggbb color", program.school, *color);
    }
    return std::nullopt;
}

std::optional<Problem> validate_universe(const Universe& universe) {
    // The same index selects the text and its key, so naming_text and kNamingKeys must keep the
    // same order.
    for (std::size_t i = 0; i < kNamingKeys.size(); ++i) {
        if (!is_valid_naming_text(naming_text(universe.naming, i))) {
            return whole(fmt::format("naming.{} needs 1–100 characters without control characters", kNamingKeys[i]));
        }
    }
    if (universe.name.empty()) return whole("the universe needs a name");
    if (text::name_too_long(universe.name)) {
        return whole(fmt::format("a universe name is {} characters at most", text::kMaxNameChars));
    }
    const std::size_t n = universe.programs.size();
    // Both limits are inclusive. Testing the count before the records keeps the program loop below
    // to 512 entries at most.
    if (n < kMinPrograms || n > kMaxPrograms) {
        return whole(fmt::format("{} programs; a universe needs {} to {}", n, kMinPrograms, kMaxPrograms));
    }
    std::set<std::string> abbrevs;
    for (const Conference& conference : universe.conferences) {
        if (auto message = validate_conference(conference)) return whole(std::move(*message));
        // The set holds lower-cased abbreviations, so "ABC" and "abc" clash; insert reports false
        // in second when the key is already there.
        if (!abbrevs.insert(text::to_ascii_lower(conference.abbrev)).second) {
            return whole(fmt::format("two conferences use {}", conference.abbrev));
        }
    }
    std::set<std::string> schools;
    std::map<std::string, std::size_t, std::less<>> members;
    // Each conference starts at zero, so one that no program names is still found in the final
    // loop, and at() there can't throw.
    for (const Conference& conference : universe.conferences) members.emplace(conference.abbrev, 0);
    for (const Program& program : universe.programs) {
        if (auto message = validate_program(program)) return whole(std::move(*message));
        if (!schools.insert(text::to_lower(program.school)).second) {
            return whole(fmt::format("{} is listed twice", program.school));
        }
        // Unlike the duplicate test, this lookup is exact: a program in "abc" doesn't match a
        // conference "ABC".
        const auto it = members.find(program.conference);
        if (it == members.end()) {
            return whole(fmt::format("{} is in {}, which isn't a conference", program.school, program.conference));
        }
        ++it->second;
    }
    for (const Conference& conference : universe.conferences) {
        const std::size_t count = members.at(conference.abbrev);
        // With 3 members the message reads "ABC has 3 programs; conferences need at least 4"; only
        // a count of 1 drops the s.
        if (count < kMinConferencePrograms) {
            return whole(fmt::format("{} has {} program{}; conferences need at least {}", conference.abbrev, count,
                                     count == 1 ? "" : "s", kMinConferencePrograms));
        }
    }
    return std::nullopt;
}

}  // namespace bt
