/*
 * Builds each CSV text from its header line followed by one csv_line result per record, in vector
 * order; the fields must stay in the header's column order.
 */
#include "engine/universe/write.hpp"

#include <fmt/format.h>

#include "engine/universe/csv.hpp"

namespace bt {

std::string write_programs_csv(const std::vector<Program>& programs) {
    std::string out = std::string(kProgramsHeader) + "\n";
    for (const Program& p : programs) {
        // Coordinates keep three decimals: 33.2098 becomes 33.210, so a location read back can
        // differ slightly.
        const std::string lat = fmt::format("{:.3f}", p.lat);
        const std::string lon = fmt::format("{:.3f}", p.lon);
        const std::string prestige = fmt::format("{}", p.prestige);
        out +=
            csv_line({p.conference, p.school, p.nickname, p.city, p.state, lat, lon, prestige, p.primary, p.secondary});
    }
    return out;
}

std::string write_conferences_csv(const std::vector<Conference>& conferences) {
    std::string out = std::string(kConferencesHeader) + "\n";
    for (const Conference& c : conferences) out += csv_line({c.abbrev, c.name});
    return out;
}

}  // namespace bt
