/*
 * Condenses a player's seasons on one mountain into honour counts, title counts and a deepest
 * finish. Both summarize_face overloads end in the span version, which makes one pass over the
 * seasons: season_on_mountain filters them, awards are tallied by position in kHonorOrder, and
 * finishes are weighed for contributor seasons. The tallies become honors after the pass, so their
 * order follows the table and not the seasons.
 */
#include "engine/awards/rushmore_face.hpp"

#include <array>
#include <utility>

namespace bt {
namespace {

// A row's position is both its counter's index and its place in the honours list. An award whose
// kind and scope have no row, such as a conference All-American, is not counted.
constexpr std::array<std::pair<AwardKind, bool>, 12> kHonorOrder{{
    {AwardKind::PlayerOfYear, true},
    {AwardKind::PitcherOfYear, true},
    {AwardKind::AllAmerican, true},
    {AwardKind::FreshmanOfYear, true},
    {AwardKind::GoldGlove, true},
    {AwardKind::SilverSlugger, true},
    {AwardKind::PlayerOfYear, false},
    {AwardKind::PitcherOfYear, false},
    {AwardKind::AllConference, false},
    {AwardKind::FreshmanOfYear, false},
    {AwardKind::GoldGlove, false},
    {AwardKind::SilverSlugger, false},
}};

}  // namespace

bool season_on_mountain(const RushmoreSeason& season, Scope mountain) {
    switch (mountain.kind) {
    case ScopeKind::National: return true;
    case ScopeKind::Conference: return season.conference_id == mountain.id;
    case ScopeKind::Program: return season.program_id == mountain.id;
    }
    return false;
}

FaceRecord summarize_face(const RushmoreCareers& careers, Scope mountain, std::int64_t player_id) {
    return summarize_face(std::span<const RushmoreSeason>(careers.seasons), mountain, player_id);
}

FaceRecord summarize_face(std::span<const RushmoreSeason> seasons, Scope mountain, std::int64_t player_id) {
    std::array<std::uint32_t, kHonorOrder.size()> counts{};
    FaceRecord record;
    const RushmoreSeason* best = nullptr;
    for (const RushmoreSeason& season : seasons) {
        if (season.player_id != player_id || !season_on_mountain(season, mountain)) continue;
        for (const RushmoreAward& award : season.awards) {
            for (std::size_t i = 0; i < kHonorOrder.size(); ++i) {
                if (kHonorOrder[i].first == award.kind && kHonorOrder[i].second == award.national) ++counts[i];
            }
        }
        // Placed after the award loop, so a season with too little playing time still adds its
        // honours but no finish.
        if (!season.contributor) continue;
        if (season.finish == Finish::Champion) ++record.titles;
        // Relies on Finish rising with depth; a champion season adds to both titles and omaha.
        if (season.finish >= Finish::Cws) ++record.omaha;
        // The >= on the year lets the later record win a full tie. Super in 2021 and again in 2023
        // gives 2023, while Cws in 2020 would beat both.
        if (best == nullptr || season.finish > best->finish ||
            (season.finish == best->finish && season.year >= best->year)) {
            best = &season;
        }
    }
    for (std::size_t i = 0; i < kHonorOrder.size(); ++i) {
        if (counts[i] > 0) record.honors.push_back({kHonorOrder[i].first, kHonorOrder[i].second, counts[i]});
    }
    if (best != nullptr) {
        record.best_finish = best->finish;
        // A shallower best finish is still reported, but without a year.
        if (best->finish >= Finish::Regional) record.best_year = best->year;
    }
    return record;
}

}  // namespace bt
