#pragma once
// The user's pennants: every title and deep postseason run of the programs his head coach led, from
// every save, in the order the main menu's wall hangs them.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"

namespace bt {

// national: won the national final; cws: reached the championship series without winning it;
// tournament: won a conference tournament; conference: won the regular-season conference title.
enum class PennantKind : std::uint8_t { National, Cws, Tournament, Conference };

template <>
struct EnumTexts<PennantKind> {
    static constexpr std::array<std::string_view, 4> kTexts{"national", "cws", "tournament", "conference"};
};

struct Pennant {
    std::string series_name;  // the save's name of the championship series
    PennantKind kind = PennantKind::National;
    std::int64_t year = 0;
    std::string school;
    std::string nickname;
    std::optional<std::string> conference;  // an abbreviation
    std::optional<std::string> primary_color;
    std::optional<std::string> secondary_color;

    friend bool operator==(const Pennant&, const Pennant&) = default;
};

// One postseason bracket a program played in.
struct BracketAppearance {
    std::int64_t year = 0;
    std::string stage;  // "conference", "cws" or "final" (others give nothing)
    bool champion = false;
    std::int64_t number = 0;     // a conference bracket's number: its conference id x 10 + its pool
    bool decides_title = false;  // a conference bracket that decides the conference's tournament title
};

// A pennant before it is dressed in its program's names.
struct PennantMark {
    PennantKind kind = PennantKind::National;
    std::int64_t year = 0;
    std::optional<std::int64_t> conference_id;  // of a tournament pennant: its bracket's number / 10

    friend bool operator==(const PennantMark&, const PennantMark&) = default;
};

// The pennants of a program's brackets: a tournament pennant for each deciding conference bracket it
// won, in the order given; then one pennant per year that reached the series, national when it won
// the final and cws otherwise, by ascending year.
std::vector<PennantMark> bracket_pennants(std::span<const BracketAppearance> brackets);

// By kind (national, cws, tournament, conference), each kind newest first; equal kind and year keep
// their order.
void sort_pennants(std::vector<Pennant>& pennants);

// {series_name, kind, year, school, nickname, conference, primary_color, secondary_color}.
json::OrderedJson write_pennant(const Pennant& pennant);

}  // namespace bt
