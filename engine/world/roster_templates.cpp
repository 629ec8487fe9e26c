/*
 * Parses the embedded blob into roster templates in ascending prestige. BlobReader carries the
 * read position, so the calls must follow the byte layout: a header, then for each roster a
 * prestige byte and its players. Data that breaks a check goes to fatal, and the parsed list is
 * kept for later calls.
 */
#include "engine/world/roster_templates.hpp"

#include <algorithm>

#include "engine/core/fatal.hpp"
#include "engine/data/embedded.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt {
namespace {

constexpr std::size_t kHeaderSize = 8;

class BlobReader {
public:
    explicit BlobReader(std::span<const std::uint8_t> blob) : blob_(blob) {}

    std::uint8_t byte() {
        need(1);
        return blob_[at_++];
    }

    std::int32_t u16() {
        need(2);
        // The low byte comes first: bytes 244 and 1 give 244 + 256 = 500.
        const auto value = static_cast<std::int32_t>(blob_[at_] | (blob_[at_ + 1] << 8));
        at_ += 2;
        return value;
    }

    void skip(std::size_t n) {
        need(n);
        at_ += n;
    }

    bool at_end() const { return at_ == blob_.size(); }

private:
    void need(std::size_t n) const {
        // The position never passes the end, so this subtraction can't wrap, whereas at_ + n could
        // for a huge n.
        if (blob_.size() - at_ < n) fatal("initial roster length");
    }

    std::span<const std::uint8_t> blob_;
    std::size_t at_ = 0;
};

TemplatePlayer read_player(BlobReader& in) {
    TemplatePlayer player;
    player.years = in.byte();
    const std::uint8_t position = in.byte();
    const std::uint8_t potential = in.byte();
    // The raw bytes are checked before the casts, so values outside the enums don't reach
    // is_pitcher or a table indexed by position.
    if (position >= kEnumCount<Position>) fatal("initial roster position");
    if (potential >= kEnumCount<Grade>) fatal("initial roster grade");
    player.position = static_cast<Position>(position);
    player.potential = static_cast<Grade>(potential);
    // The position decides how many ratings follow, making a pitcher 3 + 10 = 13 bytes and a
    // hitter 3 + 16 = 19; a wrong size would misread everything after it.
    player.ratings.resize(is_pitcher(player.position) ? 5 : 8);
    for (std::int32_t& rating : player.ratings) {
        rating = in.u16();
        if (rating < kMinRatingTenths || rating > kMaxRatingTenths) fatal("initial rating bounds");
    }
    if (player.years >= 4) fatal("assertion failed: years < 4");
    return player;
}

}  // namespace

std::vector<RosterTemplate> parse_roster_templates(std::span<const std::uint8_t> blob, std::size_t count) {
    BlobReader in(blob);
    in.skip(kHeaderSize);
    std::vector<RosterTemplate> rosters(count);
    for (RosterTemplate& roster : rosters) {
        roster.prestige = in.byte();
        roster.players.reserve(kTemplateRosterSize);
        for (std::size_t i = 0; i < kTemplateRosterSize; ++i) roster.players.push_back(read_player(in));
    }
    // Leftover bytes mean that count and blob disagree, just as running short does in need.
    if (!in.at_end()) fatal("initial roster length");
    if (rosters.empty()) fatal("assertion failed: !rosters.is_empty()");
    // Template indexes refer to this order, and assign_templates cuts its bands from it. The
    // stable sort keeps templates of equal prestige in blob order.
    std::stable_sort(rosters.begin(), rosters.end(),
                     [](const RosterTemplate& a, const RosterTemplate& b) { return a.prestige < b.prestige; });
    return rosters;
}

const std::vector<RosterTemplate>& initial_roster_templates() {
    // The static is initialised on the first call only, so the returned reference and the indexes
    // into it stay valid.
    static const std::vector<RosterTemplate> templates =
        parse_roster_templates(data::roster_templates_blob(), kRosterTemplateCount);
    return templates;
}

}  // namespace bt
