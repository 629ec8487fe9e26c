/*
 * Ranks two programs by turning their records and RPI into three keys, then into integers, and
 * comparing those from the first key on. The comparisons by records and by keys both end in
 * standing_rank_before, so the tie rules live in one place.
 */
#include "engine/postseason/conference_order.hpp"

#include "engine/core/total_order.hpp"

namespace bt {
namespace {

// Missing data becomes zeros instead of an error, so a program that hasn't played can still be
// ranked.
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
    return standing_rank_before(standing_rank(keys_a), a, standing_rank(keys_b), b);
}

StandingRank standing_rank(const StandingKeys& keys) {
    return {total_order_key(keys[0]), total_order_key(keys[1]), total_order_key(keys[2])};
}

bool standing_rank_before(const StandingRank& rank_a, std::int64_t a, const StandingRank& rank_b, std::int64_t b) {
    for (std::size_t i = 0; i < rank_a.size(); ++i) {
        // The first differing key decides: equal conference percentages with overall .700 against
        // .650 settle it before RPI is read.
        if (rank_a[i] != rank_b[i]) return rank_a[i] > rank_b[i];
    }
    // Equal ids give false, as a sort's comparison requires.
    return a < b;
}

bool compare_conference_standing(const SeasonRecords& records, const RpiMap& rpi, std::int64_t a, std::int64_t b) {
    return standing_keys_before(standing_keys(records, rpi, a), a, standing_keys(records, rpi, b), b);
}

}  // namespace bt
