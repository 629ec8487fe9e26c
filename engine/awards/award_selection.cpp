/*
 * Chooses a year's awards greedily: candidates are sorted once per measure, and each place goes to
 * the best one left who fits. Single awards and teams draw on the WAR ranking, while gloves and
 * sluggers have rankings of their own built from all candidates. The lists of used player ids
 * decide who can win twice, so where each list is created matters as much as the order of the
 * slots. Records are appended in the order the places are filled.
 */
#include "engine/awards/award_selection.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/awards/distinct_ids.hpp"

namespace bt {
namespace {

// A repeated slot is a separate place. DH comes after the fielding places, so it takes the best
// position player they left over; moving it forward would change who wins the others.
constexpr std::array kTeamSlots{AwardSlot::C,         AwardSlot::FirstBase, AwardSlot::SecondBase, AwardSlot::SS,
                                AwardSlot::ThirdBase, AwardSlot::OF,        AwardSlot::OF,         AwardSlot::OF,
                                AwardSlot::DH,        AwardSlot::SP,        AwardSlot::SP,         AwardSlot::SP,
                                AwardSlot::SP,        AwardSlot::RP};
constexpr std::array kGoldGloveSlots{AwardSlot::C,         AwardSlot::FirstBase, AwardSlot::SecondBase, AwardSlot::SS,
                                     AwardSlot::ThirdBase, AwardSlot::LF,        AwardSlot::CF,         AwardSlot::RF};
constexpr std::array kSilverSluggerSlots{AwardSlot::C,  AwardSlot::FirstBase, AwardSlot::SecondBase,
                                         AwardSlot::SS, AwardSlot::ThirdBase, AwardSlot::OF,
                                         AwardSlot::OF, AwardSlot::OF,        AwardSlot::DH};

// 540 outs are 180 innings, or twenty full games of nine.
constexpr std::uint64_t kGoldGloveOuts = 540;
constexpr std::uint32_t kSilverSluggerPa = 100;

// The slot's own position: C to RF are positions of the same name, as are DH, SP and RP.
bool is_slot_of(AwardSlot slot, Position position) { return to_text(slot) == to_text(position); }

// A place on a team: OF takes any outfielder, DH any position player.
bool fits_team_slot(AwardSlot slot, Position position) {
    // Must precede the text comparison, which would look for a position named "OF" instead of
    // accepting LF, CF and RF.
    if (slot == AwardSlot::OF) return is_outfield(position);
    if (slot == AwardSlot::DH) return !is_pitcher(position);
    return is_slot_of(slot, position);
}

// A gold glove or silver slugger place: OF takes any outfielder, every other slot its own position.
bool fits_position_slot(AwardSlot slot, Position position) {
    if (slot == AwardSlot::OF) return is_outfield(position);
    return is_slot_of(slot, position);
}

bool contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Each slot in turn goes to the first candidate of the ranking who fits it and is not in `used`.
template <typename Slots, typename Fits>
void fill_slots(const AwardRanking& ranking, const Slots& slots, Fits fits, AwardKind kind,
                std::optional<std::int64_t> conference, std::uint8_t team, std::vector<std::int64_t>& used,
                std::vector<AwardRecord>& records) {
    // Every slot scans again from the top, so the second OF place skips the winner of the first
    // through `used` and takes the next outfielder. Ids are compared, not candidates, so a player
    // with seasons at two programs gets one place, for his higher-ranked season.
    for (const AwardSlot slot : slots) {
        for (const RankedCandidate& r : ranking) {
            const AwardCandidate& c = *r.candidate;
            if (!fits(slot, c) || contains(used, c.player_id)) continue;
            used.push_back(c.player_id);
            records.push_back({conference, c.player_id, c.program_id, kind, slot, team});
            break;
        }
    }
}

// One scope's gold gloves or silver sluggers: a player takes at most one place of the kind.
template <typename Slots>
void fill_position_awards(const AwardRanking& ranking, AwardKind kind, const Slots& slots,
                          std::optional<std::int64_t> conference, std::vector<AwardRecord>& records) {
    // With no conference everyone passes, so the national and conference scopes share one ranking
    // without a filtered copy.
    const auto fits = [&](AwardSlot slot, const AwardCandidate& c) {
        return (!conference || c.conference_id == *conference) && fits_position_slot(slot, c.position);
    };
    // A new list for each kind and scope lets one player win both a glove and a slugger, and both
    // nationally and in his conference.
    std::vector<std::int64_t> used;
    fill_slots(ranking, slots, fits, kind, conference, 1, used, records);
}

}  // namespace

bool fits_single_award(AwardKind kind, const AwardCandidate& candidate) {
    switch (kind) {
    case AwardKind::PlayerOfYear: return !is_pitcher(candidate.position);
    case AwardKind::PitcherOfYear: return is_pitcher(candidate.position);
    case AwardKind::FreshmanOfYear: return candidate.freshman;
    default: return false;
    }
}

void pick_single_awards(const AwardRanking& ranking, std::optional<std::int64_t> conference,
                        std::vector<AwardRecord>& records) {
    for (const AwardKind kind : kSingleAwardKinds) {
        const auto winner = std::find_if(ranking.begin(), ranking.end(), [&](const RankedCandidate& r) {
            return fits_single_award(kind, *r.candidate);
        });
        // Skips only this kind: a conference without an eligible freshman still gets its other
        // winners.
        if (winner == ranking.end()) continue;
        records.push_back(
            {conference, winner->candidate->player_id, winner->candidate->program_id, kind, std::nullopt, 1});
    }
}

void fill_award_team(const AwardRanking& ranking, AwardKind kind, std::optional<std::int64_t> conference,
                     std::uint8_t team, std::vector<std::int64_t>& used, std::vector<AwardRecord>& records) {
    const auto fits = [](AwardSlot slot, const AwardCandidate& c) { return fits_team_slot(slot, c.position); };
    fill_slots(ranking, kTeamSlots, fits, kind, conference, team, used, records);
}

std::optional<double> gold_glove_value(const AwardCandidate& candidate, const LeagueBaselines& league) {
    if (is_pitcher(candidate.position)) return std::nullopt;
    const double per_out = league.fld_per_out[enum_index(candidate.position)];
    std::uint64_t outs = 0;
    double value = 0.0;
    for (const FieldingEntry& entry : candidate.fielding) {
        if (entry.position != candidate.position) continue;
        outs += entry.outs;
        // Measures him against an average fielder with the same outs: 5.0 runs in 600 outs, at a
        // league rate of 0.002 per out, is 5.0 - 1.2 = 3.8.
        value += entry.fld - entry.outs * per_out;
    }
    // Tested on the total, so two entries at the position with 300 and 240 outs qualify together.
    if (outs < kGoldGloveOuts) return std::nullopt;
    return value;
}

std::vector<AwardRecord> select_glove_and_slugger_awards(std::span<const AwardCandidate> candidates) {
    const LeagueBaselines league = award_baselines(candidates);
    AwardRanking gloves;
    AwardRanking sluggers;
    for (const AwardCandidate& c : candidates) {
        // Tests whether there is a value, not its size, so a zero or negative one is still ranked
        // and can win where nobody is better.
        if (const auto value = gold_glove_value(c, league)) gloves.push_back({&c, *value});
        if (!is_pitcher(c.position) && c.batting.pa >= kSilverSluggerPa) {
            sluggers.push_back({&c, compute_player_war(league, award_war_input(c)).batting_runs});
        }
    }
    sort_in_award_order(gloves);
    sort_in_award_order(sluggers);

    std::vector<std::int64_t> conferences = award_conference_ids(gloves);
    const std::vector<std::int64_t> slugger_conferences = award_conference_ids(sluggers);
    // A conference can be in both lists. They are merged here and reduced to distinct ids before
    // the loop below, or its awards would be recorded twice.
    conferences.insert(conferences.end(), slugger_conferences.begin(), slugger_conferences.end());

    std::vector<AwardRecord> records;
    const auto fill_scope = [&](std::optional<std::int64_t> conference) {
        fill_position_awards(gloves, AwardKind::GoldGlove, kGoldGloveSlots, conference, records);
        fill_position_awards(sluggers, AwardKind::SilverSlugger, kSilverSluggerSlots, conference, records);
    };
    // The nation goes first because the stored order starts with it; within a scope the gloves
    // precede the sluggers.
    fill_scope(std::nullopt);
    for (const std::int64_t conference : distinct_ascending(std::move(conferences))) fill_scope(conference);
    return records;
}

std::vector<AwardRecord> choose_player_awards(std::span<const AwardCandidate> candidates) {
    const AwardRanking ranking = rank_award_candidates(candidates);
    std::vector<AwardRecord> records;
    pick_single_awards(ranking, std::nullopt, records);
    // Shared by all three teams, so team 2 starts from the best players team 1 left out.
    std::vector<std::int64_t> all_americans;
    for (std::uint8_t team = 1; team <= 3; ++team) {
        fill_award_team(ranking, AwardKind::AllAmerican, std::nullopt, team, all_americans, records);
    }
    for (const std::int64_t conference : award_conference_ids(ranking)) {
        const AwardRanking of_conference = ranking_of_conference(ranking, conference);
        pick_single_awards(of_conference, conference, records);
        // New for each conference and separate from the All-Americans, so a national pick can also
        // make his conference's team.
        std::vector<std::int64_t> used;
        fill_award_team(of_conference, AwardKind::AllConference, conference, 1, used, records);
    }
    const std::vector<AwardRecord> position_awards = select_glove_and_slugger_awards(candidates);
    records.insert(records.end(), position_awards.begin(), position_awards.end());
    return records;
}

}  // namespace bt
