#include "engine/postseason/conference_order.hpp"

#include <array>
#include <compare>

namespace bt {
namespace {

// The keys of the order, each higher first.
std::array<double, 3> standing_keys(const SeasonRecords& records, const RpiMap& rpi, std::int64_t program_id) {
    const SeasonRecord record = find_season_record(records, program_id).value_or(SeasonRecord{});
    const auto found = rpi.find(program_id);
    return {win_percentage(record.conf_w, record.conf_l), win_percentage(record.w, record.l),
            found == rpi.end() ? 0.0 : found->second};
}

}  // namespace

bool compare_conference_standing(const SeasonRecords& records, const RpiMap& rpi, std::int64_t a, std::int64_t b) {
    const auto keys_a = standing_keys(records, rpi, a);
    const auto keys_b = standing_keys(records, rpi, b);
    for (std::size_t i = 0; i < keys_a.size(); ++i) {
        const auto order = std::strong_order(keys_b[i], keys_a[i]);
        if (order != 0) return order < 0;
    }
    return a < b;
}

}  // namespace bt
