/*
 * Turns the texts of the two CSV files into a checked universe. The programs are read first,
 * because the conferences depend on them: listed ones are kept only if a program uses them, and
 * without a list they are formed from the programs. Columns are found by header name, so their
 * order in the file is free. Field parsers answer a value or a bare message; the row readers add
 * file and line, and the first problem travels up unchanged as the result.
 */
#include "engine/universe/import.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <set>

#include "engine/core/enums.hpp"
#include "engine/text/number.hpp"
#include "engine/text/unicode.hpp"
#include "engine/universe/validate.hpp"

namespace bt {
namespace {

// The trimmed field at a position (what stood inside quotes kept whole); empty when the row is short.
std::string cell(const CsvRow& row, std::size_t column) { return row.cell(column); }

// Looks up the required columns in order; the first missing one is the problem.
template <std::size_t N>
std::variant<std::array<std::size_t, N>, Problem> required_columns(const CsvRow& header, const char* file,
                                                                   const std::array<std::string_view, N>& names) {
    std::array<std::size_t, N> positions{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto found = find_column(header.fields, names[i]);
        if (!found) return Problem{file, 1, fmt::format("no \"{}\" column", names[i])};
        positions[i] = *found;
    }
    return positions;
}

// The message carries no position; read_programs wraps it with the file and the row's line.
std::variant<double, std::string> parse_number_field(const CsvRow& row, std::size_t column, std::string_view label) {
    const std::string field = cell(row, column);
    if (const auto value = text::parse_decimal(field)) return *value;
    return fmt::format("{} \"{}\" isn't a number", label, field);
}

// A colour field: the fallback when absent or blank, else "#" and six hex digits upper-cased.
// Answers the colour, or the problem message in `error`.
struct ColorField {
    // Empty when `error` is set.
    std::string color;
    // Callers test this before they take `color`.
    std::optional<std::string> error;
};

// The "#" is optional in the file: "1a2b3c" becomes "#1a2b3c", passes the check and ends as
// "#1A2B3C". The fallback is returned as given, neither checked nor upper-cased.
ColorField parse_color_field(const CsvRow& row, std::optional<std::size_t> column, std::string_view fallback) {
    const std::string field = column ? cell(row, *column) : std::string();
    if (field.empty()) return {std::string(fallback), std::nullopt};
    std::string color = field.starts_with('#') ? field : "#" + field;
    if (!is_hex_color(color)) return {{}, fmt::format("{} isn't a #rrggbb color", color)};
    for (char& c : color) {
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    }
    return {std::move(color), std::nullopt};
}

// An absent column and a blank cell both give the default. Fractions are allowed and rounded half
// away from zero, so "72.5" gives 73.
std::variant<std::uint8_t, std::string> parse_prestige_field(const CsvRow& row, std::optional<std::size_t> column) {
    const std::string field = column ? cell(row, *column) : std::string();
    if (field.empty()) return kDefaultPrestige;
    const auto value = text::parse_decimal(field);
    if (!value) return fmt::format("prestige \"{}\" isn't a number", field);
    // NaN compares false with both bounds and needs its own test before the cast. The range is
    // checked before rounding, so -0.4 is refused although it would round to 0.
    if (std::isnan(*value) || *value < 0.0 || *value > kMaxPrestige) return std::string("prestige runs 0–99");
    return static_cast<std::uint8_t>(std::round(*value));
}

std::variant<std::vector<Program>, Problem> read_programs(std::string_view text) {
    const std::vector<CsvRow> rows = parse_csv(text);
    if (rows.empty()) return Problem{kProgramsFile, std::nullopt, "the file is empty"};
    const CsvRow& header = rows.front();
    // The binding below unpacks positions in the order of these names, so the two lists must
    // change together; the columns looked up after it are optional.
    const auto columns =
        required_columns<7>(header, kProgramsFile, {"conference", "school", "nickname", "city", "state", "lat", "lon"});
    if (const auto* problem = std::get_if<Problem>(&columns)) return *problem;
    const auto& [conference, school, nickname, city, state, lat, lon] = std::get<0>(columns);
    const auto prestige_column = find_column(header.fields, "prestige");
    const auto primary_column = find_column(header.fields, "primary");
    const auto secondary_column = find_column(header.fields, "secondary");

    std::vector<Program> programs;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        // Takes the row's own line, since skipped blank lines and line feeds inside quotes make it
        // differ from the row index.
        const auto problem = [&](std::string message) { return Problem{kProgramsFile, row.line, std::move(message)}; };
        Program p;
        // The order of these checks decides which problem is reported when a row has several;
        // prestige comes first.
        const auto prestige = parse_prestige_field(row, prestige_column);
        if (const auto* message = std::get_if<std::string>(&prestige)) return problem(*message);
        p.prestige = std::get<std::uint8_t>(prestige);
        p.conference = cell(row, conference);
        p.school = cell(row, school);
        p.nickname = cell(row, nickname);
        p.city = cell(row, city);
        p.state = cell(row, state);
        const auto latitude = parse_number_field(row, lat, "latitude");
        if (const auto* message = std::get_if<std::string>(&latitude)) return problem(*message);
        p.lat = std::get<double>(latitude);
        const auto longitude = parse_number_field(row, lon, "longitude");
        if (const auto* message = std::get_if<std::string>(&longitude)) return problem(*message);
        p.lon = std::get<double>(longitude);
        auto primary = parse_color_field(row, primary_column, kDefaultPrimaryColor);
        if (primary.error) return problem(*primary.error);
        p.primary = std::move(primary.color);
        auto secondary = parse_color_field(row, secondary_column, kDefaultSecondaryColor);
        if (secondary.error) return problem(*secondary.error);
        p.secondary = std::move(secondary.color);
        if (p.conference.empty()) return problem("missing conference");
        if (auto message = validate_program(p)) return problem(std::move(*message));
        programs.push_back(std::move(p));
    }
    return programs;
}

// Each row is checked alone here; whether a program uses the conference is decided in
// import_universe_files.
std::variant<std::vector<Conference>, Problem> read_conferences(std::string_view text) {
    const std::vector<CsvRow> rows = parse_csv(text);
    if (rows.empty()) return Problem{kConferencesFile, std::nullopt, "the file is empty"};
    const auto columns = required_columns<2>(rows.front(), kConferencesFile, {"abbrev", "name"});
    if (const auto* problem = std::get_if<Problem>(&columns)) return *problem;
    const auto& [abbrev, name] = std::get<0>(columns);
    std::vector<Conference> conferences;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        Conference c{cell(rows[r], abbrev), cell(rows[r], name)};
        if (auto message = validate_conference(c)) return Problem{kConferencesFile, rows[r].line, std::move(*message)};
        conferences.push_back(std::move(c));
    }
    return conferences;
}

// One conference per distinct conference text, in order of first appearance.
std::vector<Conference> conferences_of(const std::vector<Program>& programs) {
    std::vector<Conference> out;
    // Holds views into `programs`, which stays unchanged while the set is in use.
    std::set<std::string_view> seen;
    for (const Program& p : programs) {
        // The text serves as both abbreviation and name: programs in "East", "West", "East" give
        // two conferences, East then West.
        if (seen.insert(p.conference).second) out.push_back({p.conference, p.conference});
    }
    return out;
}

}  // namespace

// Cells are compared as they were read, without trimming.
std::optional<std::size_t> find_column(const std::vector<std::string>& header, std::string_view name) {
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (text::equals_ascii_ignore_case(header[i], name)) return i;
    }
    return std::nullopt;
}

std::variant<Universe, Problem> import_universe_files(std::string_view name, std::string_view programs_csv,
                                                      std::optional<std::string_view> conferences_csv) {
    auto programs = read_programs(programs_csv);
    if (auto* problem = std::get_if<Problem>(&programs)) return std::move(*problem);
    Universe universe{
        std::string(text::trim(name)), default_naming(), {}, std::move(std::get<std::vector<Program>>(programs))};
    if (conferences_csv) {
        auto conferences = read_conferences(*conferences_csv);
        if (auto* problem = std::get_if<Problem>(&conferences)) return std::move(*problem);
        // Views into universe.programs, whose strings must not change or move until the filter
        // below is done.
        std::set<std::string_view> named;
        for (const Program& p : universe.programs) named.insert(p.conference);
        for (Conference& c : std::get<std::vector<Conference>>(conferences)) {
            // Conferences without a program are dropped and the rest keep their file order. Moving
            // `c` leaves the set intact, as its views point at the programs' strings.
            if (named.contains(c.abbrev)) universe.conferences.push_back(std::move(c));
        }
    } else {
        universe.conferences = conferences_of(universe.programs);
    }
    // Runs last because it needs programs and conferences together; the readers checked only
    // single records.
    if (auto problem = validate_universe(universe)) return std::move(*problem);
    return universe;
}

}  // namespace bt
