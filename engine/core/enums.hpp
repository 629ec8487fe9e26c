#pragma once
// The small enumerations shared by the simulation library, the save and the interface. Each has one
// table of texts, in declared order: the text a value is stored under, sent as and shown as. The
// declared order is also the order of comparison and the index into per-value tables elsewhere.

#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/fatal.hpp"

namespace bt {

// The nine phases of a year, in the order they are played.
enum class Phase : std::uint8_t {
    Preseason,
    RegularSeason,
    Postseason,
    PostseasonWrap,
    ProgramInvestment,
    RosterAttrition,
    Recruiting,
    ClassRankings,
    Development,
};

// The first nine are the lineup spots (DH included); SP and RP are the pitcher roles. Shortstop comes
// before third base.
enum class Position : std::uint8_t { C, FirstBase, SecondBase, SS, ThirdBase, LF, CF, RF, DH, SP, RP };

// How far a program got in a season, deepest last.
enum class Finish : std::uint8_t { None, Conference, Regional, Super, Cws, Finals, Champion };

// A player's potential, best first.
enum class Grade : std::uint8_t { APlus, A, AMinus, BPlus, B, BMinus, CPlus, C, CMinus, DPlus, D, DMinus };

// A computer program's spending style.
enum class Persona : std::uint8_t { Builder, WinNow, Frugal };

// How a player bats (left, right or switch) or throws (left or right).
enum class Hand : std::uint8_t { Left, Right, Switch };

template <typename E>
struct EnumTexts;  // kTexts: the text of each value, in declared order

template <>
struct EnumTexts<Phase> {
    static constexpr std::array<std::string_view, 9> kTexts{"preseason",       "regular_season",     "postseason",
                                                            "postseason_wrap", "program_investment", "roster_attrition",
                                                            "recruiting",      "class_rankings",     "development"};
};
template <>
struct EnumTexts<Position> {
    static constexpr std::array<std::string_view, 11> kTexts{"C",  "1B", "2B", "SS", "3B", "LF",
                                                             "CF", "RF", "DH", "SP", "RP"};
};
template <>
struct EnumTexts<Finish> {
    static constexpr std::array<std::string_view, 7> kTexts{"none", "conference", "regional", "super",
                                                            "cws",  "finals",     "champion"};
};
template <>
struct EnumTexts<Grade> {
    static constexpr std::array<std::string_view, 12> kTexts{"A+", "A", "A-", "B+", "B", "B-",
                                                             "C+", "C", "C-", "D+", "D", "D-"};
};
template <>
struct EnumTexts<Persona> {
    static constexpr std::array<std::string_view, 3> kTexts{"builder", "win_now", "frugal"};
};
template <>
struct EnumTexts<Hand> {
    static constexpr std::array<std::string_view, 3> kTexts{"L", "R", "S"};
};

template <typename E>
concept TextEnum = std::is_enum_v<E> && requires {
    EnumTexts<E>::kTexts;
};

template <TextEnum E>
inline constexpr std::size_t kEnumCount = EnumTexts<E>::kTexts.size();

template <TextEnum E>
constexpr std::size_t enum_index(E value) {
    return static_cast<std::size_t>(value);
}

// The value's text; a value outside the table (a cast from a stray byte) is a fatal error.
template <TextEnum E>
constexpr std::string_view to_text(E value) {
    const std::size_t i = enum_index(value);
    if (i >= kEnumCount<E>) [[unlikely]] {
        fatal("enumeration value " + std::to_string(i) + " has no text");
    }
    return EnumTexts<E>::kTexts[i];
}

// The value whose text is exactly `text` (case-sensitive, nothing trimmed), or none.
template <TextEnum E>
constexpr std::optional<E> from_text(std::string_view text) {
    for (std::size_t i = 0; i < kEnumCount<E>; ++i) {
        if (EnumTexts<E>::kTexts[i] == text) return static_cast<E>(i);
    }
    return std::nullopt;
}

// A text that names no value of an enumeration; what() is the refusal text.
struct EnumParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Phase parse_phase(std::string_view text);        // "unknown phase '{}'"
Position parse_position(std::string_view text);  // "unknown position: {}"
Grade parse_grade(std::string_view text);        // "unknown grade: {}"
Hand parse_hand(std::string_view text);          // "unknown hand: {}"
// Never fail: callers read a missing finish as none, and any persona text but "builder" and "win_now"
// as frugal (the empty text included).
std::optional<Finish> parse_finish(std::string_view text);
Persona parse_persona(std::string_view text);

constexpr bool is_pitcher(Position position) { return position == Position::SP || position == Position::RP; }
constexpr bool is_infield(Position position) {
    return position == Position::FirstBase || position == Position::SecondBase || position == Position::SS ||
           position == Position::ThirdBase;
}
constexpr bool is_outfield(Position position) {
    return position == Position::LF || position == Position::CF || position == Position::RF;
}

// A program's two colours as "#rrggbb" texts.
struct Colors {
    std::string primary;
    std::string secondary;

    friend bool operator==(const Colors&, const Colors&) = default;
};

// For a program that has no colours of its own.
inline constexpr std::string_view kDefaultPrimaryColor = "#3A3F44";
inline constexpr std::string_view kDefaultSecondaryColor = "#F2EFE6";

}  // namespace bt

// JSON: every enumeration is written as its text. It is read through json::read
// (engine/core/enum_json.hpp); the JSON library's own conversion, which would take the index, is
// left out so that reading any other way does not compile.
template <bt::TextEnum E>
struct nlohmann::adl_serializer<E, void> {
    template <typename BasicJson>
    static void to_json(BasicJson& json, E value) {
        json = bt::to_text(value);
    }
};
