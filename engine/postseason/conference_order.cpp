#include "engine/postseason/conference_order.hpp"

#include <compare>

namespace bt {
namespace {

StandingKeys standing_keys(const SeasonRecords& records, const RpiMap& rpi, std::int64_t program_id) {
    const auto found = rpi.find(program_id);
    return conference_standing_keys(find_season_record(records, program_id).value_or(SeasonRecord{}),
                                    found == rpi.end() ? 0.0 : found->second);
}

}  // namespace

StandingKeys conference_standing_keys(const SeasonRecord& record, double rpi) {
    return {win_percentage(record.conf_w, record.conf_l), win_percentage(record.w, record.l), rpi};
}

bool standing_keys_before(const StandingKeys& keys_a, std::int64_t a, const StandingKeys& keys_b, std::int64_t b) {
    for (std::size_t i = 0; i < keys_a.size(); ++i) {
        const auto order = std::strong_order(keys_b[i], keys_a[i]);
        if (order != 0) return order < 0;
    }
    return a < b;
}

bool compare_conference_standing(const SeasonRecords& records, const RpiMap& rpi, std::int64_t a, std::int64_t b) {
    return standing_keys_before(standing_keys(records, rpi, a), a, standing_keys(records, rpi, b), b);
}

}  // namespace bt
