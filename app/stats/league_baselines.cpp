#include "app/stats/league_baselines.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace bt {
namespace {

constexpr double kThousandthsPerUnit = 1000.0;

// The archived years' sums, every year's (?1 is not read) or one year's; then their fielding by
// position. Read from the sums kept beside the season rows, equal to summing the rows.
constexpr std::string_view kArchivedTotals =
    "SELECT year, pa, ab, h, doubles, triples, hr, bb, hbp, sb, cs, p_g, p_gs, p_outs, p_r, p_er, p_hr, p_bb, "
    "p_hbp, p_so FROM archived_league_totals WHERE ?1 IS NOT NULL AND seasons > 0 ORDER BY year";

constexpr std::string_view kArchivedTotalsOfYear =
    "SELECT year, pa, ab, h, doubles, triples, hr, bb, hbp, sb, cs, p_g, p_gs, p_outs, p_r, p_er, p_hr, p_bb, "
    "p_hbp, p_so FROM archived_league_totals WHERE year = ?1 AND seasons > 0";

constexpr std::string_view kArchivedFielding =
    "SELECT position, 0, year, 0, 0, pa, outs, 0, 0, 0, oaa, fld FROM archived_position_totals WHERE lines > 0 "
    "ORDER BY year, position";

constexpr std::string_view kArchivedFieldingOfYear =
    "SELECT position, 0, year, 0, 0, pa, outs, 0, 0, 0, oaa, fld FROM archived_position_totals "
    "WHERE year = ?1 AND lines > 0 ORDER BY position";

// The open year from the totals kept beside its box lines (the same sums as summing the lines).
constexpr std::string_view kOpenBatting =
    "SELECT ?1, SUM(pa), SUM(ab), SUM(h), SUM(doubles), SUM(triples), SUM(hr), SUM(bb), SUM(hbp), SUM(sb), "
    "SUM(cs), 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM program_season_totals WHERE year = ?1";

constexpr std::string_view kOpenPitching =
    "SELECT ?1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, SUM(p_lines), SUM(p_starts), SUM(p_outs), SUM(p_r), SUM(p_er), "
    "SUM(p_hr), SUM(p_bb), SUM(p_hbp), SUM(p_so) FROM program_season_totals WHERE year = ?1";

constexpr std::string_view kOpenFielding =
    "SELECT position, 0, ?1, 0, 0, pa, fo, 0, 0, 0, oaa, fld FROM position_season_totals "
    "WHERE year = ?1 AND lines > 0 ORDER BY position";

using TotalsByYear = std::map<std::int64_t, LeagueTotals>;

// Adds each row's sums (columns 1-10 batting, 11-19 pitching; NULL as 0) to its year's totals.
void accumulate_year_totals(db::Connection& connection, std::string_view sql, std::int64_t year, TotalsByYear& totals) {
    db::Statement statement = connection.cached(sql);
    statement.bind(year);
    while (statement.step()) {
        const auto c = [&](int i) { return statement.get<std::optional<std::uint32_t>>(i).value_or(0U); };
        LeagueTotals& t = totals[statement.get<std::int64_t>(0)];
        BattingCounts& b = t.batting;
        b.pa += c(1);
        b.ab += c(2);
        b.h += c(3);
        b.doubles += c(4);
        b.triples += c(5);
        b.hr += c(6);
        b.bb += c(7);
        b.hbp += c(8);
        b.sb += c(9);
        b.cs += c(10);
        PitchingCounts& p = t.pitching;
        p.g += c(11);
        p.gs += c(12);
        p.outs += c(13);
        p.r += c(14);
        p.er += c(15);
        p.hr += c(16);
        p.bb += c(17);
        p.hbp += c(18);
        p.so += c(19);
    }
}

void add_league_stints(const std::vector<FieldingLine>& lines, TotalsByYear& totals) {
    for (const FieldingLine& line : lines) {
        totals[line.year].stints.push_back({line.oaa, line.fld, line.pa, line.outs, line.position});
    }
}

// The archived rows' sums by year, as kArchivedTotals adds them up; none when a sum leaves the 32 bits
// the query's reader takes (the query then refuses it as ever).
std::optional<TotalsByYear> sum_archived_rows(std::span<const SeasonStatRow> rows,
                                              std::optional<std::int64_t> open_year) {
    constexpr std::size_t kBatting = 10;
    constexpr std::size_t kPitching = 9;
    std::map<std::int64_t, std::array<std::uint64_t, kBatting + kPitching>> sums;
    for (const SeasonStatRow& row : rows) {
        if (row.year == open_year) continue;
        const BattingLine& b = row.batting;
        const PitchingLine& p = row.pitching;
        const std::array<std::uint32_t, kBatting + kPitching> counts{
            b.pa, b.ab, b.h,    b.doubles, b.triples, b.hr, b.bb, b.hbp, b.sb, b.cs,
            p.g,  p.gs, p.outs, p.r,       p.er,      p.hr, p.bb, p.hbp, p.so};
        auto& year = sums[row.year];
        for (std::size_t i = 0; i < counts.size(); ++i) year[i] += counts[i];
    }
    TotalsByYear totals;
    for (const auto& [year, s] : sums) {
        for (const std::uint64_t sum : s) {
            if (sum > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        }
        const auto c = [&](std::size_t i) { return static_cast<std::uint32_t>(s[i]); };
        LeagueTotals& t = totals[year];
        t.batting = {c(0), c(1), c(2), c(3), c(4), c(5), c(6), c(7), c(8), c(9)};
        t.pitching = {c(10), c(11), c(12), c(13), c(14), c(15), c(16), c(17), c(18)};
    }
    return totals;
}

// The archived lines' sums by year and position, as kArchivedFielding adds them up (oaa and fld as whole
// thousandths); none when a count leaves the 32 bits the query's reader takes or a value is no whole
// number of thousandths (the query then answers as ever).
std::optional<std::vector<FieldingLine>> sum_archived_fielding(std::span<const FieldingLine> lines) {
    struct Sums {
        std::uint64_t pa = 0;
        std::uint64_t outs = 0;
        std::int64_t oaa = 0;
        std::int64_t fld = 0;
    };
    const auto thousandths = [](double value) -> std::optional<std::int64_t> {
        const std::int64_t whole = std::llround(value * kThousandthsPerUnit);
        if (static_cast<double>(whole) / kThousandthsPerUnit != value) return std::nullopt;
        return whole;
    };
    std::map<std::pair<std::int64_t, Position>, Sums> sums;
    for (const FieldingLine& line : lines) {
        const auto oaa = thousandths(line.oaa);
        const auto fld = thousandths(line.fld);
        if (!oaa || !fld) return std::nullopt;
        Sums& s = sums[{line.year, line.position}];
        s.pa += line.pa;
        s.outs += line.outs;
        s.oaa += *oaa;
        s.fld += *fld;
    }
    std::vector<FieldingLine> out;
    out.reserve(sums.size());
    for (const auto& [key, s] : sums) {
        constexpr std::uint64_t kMost = std::numeric_limits<std::uint32_t>::max();
        if (s.pa > kMost || s.outs > kMost) return std::nullopt;
        FieldingLine line;
        line.year = key.first;
        line.position = key.second;
        line.pa = static_cast<std::uint32_t>(s.pa);
        line.outs = static_cast<std::uint32_t>(s.outs);
        line.oaa = static_cast<double>(s.oaa) / kThousandthsPerUnit;
        line.fld = static_cast<double>(s.fld) / kThousandthsPerUnit;
        out.push_back(line);
    }
    return out;
}

// `year` when it is not archived yet.
std::optional<std::int64_t> open_year_of(db::Connection& connection, std::int64_t year) {
    if (season_is_archived(connection, year)) return std::nullopt;
    return year;
}

// The archived years (all, or only `year`), then `year` from its kept totals unless it is archived.
// `archived` holds the archived years' batting and pitching sums, `archived_fielding` their fielding
// sums, when the caller has them.
BaselinesByYear load_baselines(db::Connection& connection, std::int64_t year, bool every_year,
                               std::optional<TotalsByYear> archived = std::nullopt,
                               std::optional<std::vector<FieldingLine>> archived_fielding = std::nullopt) {
    TotalsByYear totals = archived ? std::move(*archived) : TotalsByYear{};
    const db::Value parameters[] = {db::Value{year}};
    if (!archived)
        accumulate_year_totals(connection, every_year ? kArchivedTotals : kArchivedTotalsOfYear, year, totals);
    add_league_stints(archived_fielding
                          ? *archived_fielding
                          : query_fielding_lines(connection, every_year ? kArchivedFielding : kArchivedFieldingOfYear,
                                                 every_year ? std::span<const db::Value>() : parameters),
                      totals);
    if (!season_is_archived(connection, year)) {
        accumulate_year_totals(connection, kOpenBatting, year, totals);
        accumulate_year_totals(connection, kOpenPitching, year, totals);
        add_league_stints(query_fielding_lines(connection, kOpenFielding, parameters), totals);
    }
    BaselinesByYear baselines;
    for (const auto& [y, t] : totals) baselines.emplace(y, compute_league_baselines(t));
    return baselines;
}

}  // namespace

BaselinesByYear load_league_baselines(db::Connection& connection, std::int64_t year) {
    return load_baselines(connection, year, true);
}

BaselinesByYear load_league_baselines(db::Connection& connection, std::int64_t year,
                                      std::span<const SeasonStatRow> season_rows) {
    return load_baselines(connection, year, true, sum_archived_rows(season_rows, open_year_of(connection, year)));
}

BaselinesByYear load_league_baselines(db::Connection& connection, std::int64_t year,
                                      std::span<const SeasonStatRow> season_rows,
                                      std::span<const FieldingLine> archived_fielding) {
    return load_baselines(connection, year, true, sum_archived_rows(season_rows, open_year_of(connection, year)),
                          sum_archived_fielding(archived_fielding));
}

BaselinesByYear load_year_baselines(db::Connection& connection, std::int64_t year) {
    return load_baselines(connection, year, false);
}

BaselinesByYear load_baselines_of_years(db::Connection& connection, std::int64_t current_year,
                                        const std::set<std::int64_t>& years) {
    BaselinesByYear baselines;
    for (const std::int64_t year : years) {
        if (year != current_year && !season_is_archived(connection, year)) continue;
        BaselinesByYear one = load_year_baselines(connection, year);
        if (auto found = one.find(year); found != one.end()) baselines.emplace(year, found->second);
    }
    return baselines;
}

std::optional<LeagueBaselines> baselines_of(const BaselinesByYear& baselines, std::int64_t year) {
    const auto found = baselines.find(year);
    if (found == baselines.end()) return std::nullopt;
    return found->second;
}

PlayerValue player_value(const std::optional<LeagueBaselines>& baselines, std::int64_t year, std::int64_t program_id,
                         Position position, const BattingLine& batting, const PitchingLine& pitching,
                         const std::vector<FieldingLine>& fielding) {
    if (!baselines) return {};
    WarInput input;
    for (const FieldingLine& line : fielding) {
        if (line.year != year || line.program_id != program_id) continue;
        input.stints.push_back({line.oaa, line.fld, line.pa, line.outs, line.position});
    }
    input.batting = batting_counts(batting);
    input.pitching = pitching_counts(pitching);
    input.position = position;
    return compute_player_war(*baselines, input);
}

}  // namespace bt
