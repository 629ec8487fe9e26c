// Writes the initial roster templates (engine/data/roster_templates.bin):
//
//     build/tools/roster_templates/bt-roster-templates engine/data/roster_templates.bin
//
// Deterministic: the same program writes the same bytes. 1860 templates of 34 players (8 seniors,
// 8 juniors, 9 sophomores, 9 freshmen, stored in that order). Prestige values spread over the decades
// 10-19 to 90-99 in fixed numbers; each roster has 14-19 pitchers and every hitting position filled;
// potential grades are dealt from a pool with fixed shares; each player's ratings are drawn by the
// game's own player-rating rules around a talent that rises with the template's prestige and the
// player's class.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/ratings/ratings.hpp"
#include "engine/rng/rng.hpp"
#include "engine/world/player_ratings.hpp"
#include "engine/world/roster_templates.hpp"

namespace {

using bt::Grade;
using bt::Position;
using bt::Rng;

constexpr std::uint64_t kSeed = 0x7E3D1A7E5;
constexpr std::uint64_t kIncrement = 0x52A5;

// Templates per prestige decade (10-19 ... 90-99) and the prestige values each decade uses.
constexpr std::array<int, 9> kTemplatesPerDecade{157, 436, 392, 293, 210, 125, 118, 95, 34};
constexpr int kLowestPrestige = 12;
constexpr int kHighestPrestige = 95;

// The talent a roster's players are drawn around at the middle of each prestige decade (15, 25 ... 95)
// and each class's offset from it (freshmen ... seniors), calibrated so that the mean overall rating
// rises from about 44.6 (10-19) to 60.2 (90-99) and by class from about 45.0 to 48.0, 51.3 and 54.3.
constexpr std::array<double, 9> kDecadeMeanOvr{44.28, 45.92, 47.71, 49.47, 51.43, 53.67, 55.71, 57.51, 60.87};
constexpr std::array<double, 4> kClassOffset{-4.50, -1.41, 1.88, 4.89};
constexpr double kPlayerSpread = 5.0;

// Potential grade shares in tenths of a percent, A+ to D-.
constexpr std::array<int, 12> kGradePerMille{22, 33, 54, 83, 123, 141, 148, 137, 107, 78, 48, 26};

// Players by completed college years, in stored order: seniors first.
constexpr std::array<std::uint32_t, 4> kClassSizes{8, 8, 9, 9};  // years 3, 2, 1, 0

// Pitchers over all templates: about 16 per roster.
constexpr int kTotalPitchers = 29690;
constexpr int kMinPitchers = 14;
constexpr int kMaxPitchers = 19;

// Hitters per position C ... DH: a roster's base shape and the bounds any roster keeps.
constexpr std::array<int, 9> kBaseHitters{2, 2, 2, 2, 2, 2, 2, 2, 1};
constexpr std::array<int, 9> kMinHitters{1, 1, 1, 1, 1, 1, 1, 1, 0};
constexpr std::array<int, 9> kMaxHitters{5, 6, 6, 6, 5, 5, 6, 6, 5};

// The first template: prestige 50, led by this senior reliever.
constexpr int kFirstPrestige = 50;
constexpr std::array<std::int32_t, 5> kFirstPlayerRatings{463, 596, 563, 446, 502};
constexpr Grade kFirstPlayerPotential = Grade::CMinus;

struct Player {
    std::uint32_t years = 0;
    Position position = Position::C;
    Grade potential = Grade::C;
    std::vector<std::int32_t> ratings;
};

struct Template {
    int prestige = 0;
    std::vector<Player> players;
};

int range(Rng& rng, int lo, int hi) {
    return bt::rng_gen_range(rng, static_cast<std::int32_t>(lo), static_cast<std::int32_t>(hi));
}

std::vector<int> prestige_values(Rng& rng) {
    std::vector<int> values;
    for (std::size_t d = 0; d < kTemplatesPerDecade.size(); ++d) {
        const int lo = std::max(kLowestPrestige, 10 * static_cast<int>(d + 1));
        const int hi = std::min(kHighestPrestige, lo / 10 * 10 + 9);
        for (int i = 0; i < kTemplatesPerDecade[d]; ++i) values.push_back(range(rng, lo, hi));
    }
    bt::rng_shuffle(rng, values);
    std::iter_swap(values.begin(), std::find(values.begin(), values.end(), kFirstPrestige));
    return values;
}

// Exact numbers of each grade, the remainders of the shares given to the largest fractions.
std::vector<Grade> grade_pool(std::size_t players, Rng& rng) {
    std::vector<Grade> pool;
    std::array<double, 12> fraction{};
    for (std::size_t g = 0; g < kGradePerMille.size(); ++g) {
        const double exact = static_cast<double>(players) * kGradePerMille[g] / 1000.0;
        pool.insert(pool.end(), static_cast<std::size_t>(exact), static_cast<Grade>(g));
        fraction[g] = exact - std::floor(exact);
    }
    while (pool.size() < players) {
        const auto g = static_cast<std::size_t>(std::max_element(fraction.begin(), fraction.end()) - fraction.begin());
        pool.push_back(static_cast<Grade>(g));
        fraction[g] = -1.0;
    }
    bt::rng_shuffle(rng, pool);
    return pool;
}

std::vector<int> pitcher_counts(std::size_t templates, Rng& rng) {
    std::vector<int> counts;
    int total = 0;
    for (std::size_t i = 0; i < templates; ++i) {
        const double draw = 16.0 + 1.3 * bt::rng_normal(rng);
        counts.push_back(std::clamp(static_cast<int>(std::lround(draw)), kMinPitchers, kMaxPitchers));
        total += counts.back();
    }
    while (total != kTotalPitchers) {
        int& count = counts[static_cast<std::size_t>(range(rng, 0, static_cast<int>(templates) - 1))];
        const int step = total < kTotalPitchers ? 1 : -1;
        if (count + step < kMinPitchers || count + step > kMaxPitchers) continue;
        count += step;
        total += step;
    }
    return counts;
}

// The positions of one roster, in random order.
std::vector<Position> roster_positions(int pitchers, Rng& rng) {
    const int starters = std::clamp(static_cast<int>(std::lround(6.0 + 1.5 * bt::rng_normal(rng))),
                                    std::max(0, pitchers - 16), std::min(10, pitchers - 7));
    std::array<int, 9> hitters = kBaseHitters;
    auto hitter_total = [&] {
        int n = 0;
        for (const int h : hitters) n += h;
        return n;
    };
    auto add = [&](std::size_t p) { return hitters[p] < kMaxHitters[p] ? (++hitters[p], true) : false; };
    auto remove = [&](std::size_t p) { return hitters[p] > kMinHitters[p] ? (--hitters[p], true) : false; };
    auto any_position = [&] { return static_cast<std::size_t>(range(rng, 0, 8)); };
    for (int swaps = range(rng, 0, 4); swaps > 0; --swaps) {
        const std::size_t from = any_position();
        const std::size_t to = any_position();
        if (remove(from) && !add(to)) add(from);
    }
    const int wanted = 34 - pitchers;
    while (hitter_total() < wanted) add(any_position());
    while (hitter_total() > wanted) remove(any_position());

    std::vector<Position> positions;
    for (std::size_t p = 0; p < hitters.size(); ++p)
        positions.insert(positions.end(), hitters[p], static_cast<Position>(p));
    positions.insert(positions.end(), starters, Position::SP);
    positions.insert(positions.end(), pitchers - starters, Position::RP);
    bt::rng_shuffle(rng, positions);
    return positions;
}

double decade_mean_ovr(int prestige) {
    const double x = std::clamp((prestige - 15) / 10.0, 0.0, 8.0);
    const auto lo = static_cast<std::size_t>(std::min(x, 7.0));
    return kDecadeMeanOvr[lo] + (x - lo) * (kDecadeMeanOvr[lo + 1] - kDecadeMeanOvr[lo]);
}

Player make_player(int prestige, std::uint32_t years, Position position, Grade potential, Rng& rng) {
    const double talent = decade_mean_ovr(prestige) + kClassOffset[years] + kPlayerSpread * bt::rng_normal(rng);
    const std::optional<std::size_t> glove = bt::draw_secondary_glove(position, rng);
    const std::vector<double> ratings = bt::draw_ratings(position, talent, glove, rng);
    return Player{years, position, potential, bt::ratings_in_tenths(ratings)};
}

// The first template starts with the fixed senior reliever: a reliever is moved to the first seat
// and given the fixed ratings; the potential it replaces goes to the next player who had that one.
void lead_with_first_player(Template& roster) {
    auto reliever = std::find_if(roster.players.begin(), roster.players.end(),
                                 [](const Player& p) { return p.position == Position::RP; });
    std::swap(roster.players.front().position, reliever->position);
    std::swap(roster.players.front().ratings, reliever->ratings);
    Player& first = roster.players.front();
    auto holder = std::find_if(roster.players.begin() + 1, roster.players.end(),
                               [](const Player& p) { return p.potential == kFirstPlayerPotential; });
    if (holder != roster.players.end()) holder->potential = first.potential;
    first.potential = kFirstPlayerPotential;
    first.ratings.assign(kFirstPlayerRatings.begin(), kFirstPlayerRatings.end());
}

std::vector<Template> generate() {
    Rng rng = bt::rng_new(kSeed, kIncrement);
    const std::vector<int> prestiges = prestige_values(rng);
    const std::vector<int> pitchers = pitcher_counts(prestiges.size(), rng);
    const std::vector<Grade> grades = grade_pool(prestiges.size() * bt::kTemplateRosterSize, rng);
    std::vector<Template> templates;
    std::size_t dealt = 0;
    for (std::size_t t = 0; t < prestiges.size(); ++t) {
        Template roster{prestiges[t], {}};
        const std::vector<Position> positions = roster_positions(pitchers[t], rng);
        std::size_t seat = 0;
        for (std::size_t c = 0; c < kClassSizes.size(); ++c) {
            const auto years = static_cast<std::uint32_t>(3 - c);
            for (std::uint32_t i = 0; i < kClassSizes[c]; ++i, ++seat) {
                roster.players.push_back(make_player(roster.prestige, years, positions[seat], grades[dealt++], rng));
            }
        }
        if (t == 0) lead_with_first_player(roster);
        templates.push_back(std::move(roster));
    }
    return templates;
}

void put_u16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

std::string encode(const std::vector<Template>& templates) {
    std::string out = "BTR1";
    const auto count = static_cast<std::uint32_t>(templates.size());
    put_u16(out, count & 0xFFFF);
    put_u16(out, count >> 16);
    for (const Template& roster : templates) {
        out.push_back(static_cast<char>(roster.prestige));
        for (const Player& player : roster.players) {
            out.push_back(static_cast<char>(player.years));
            out.push_back(static_cast<char>(player.position));
            out.push_back(static_cast<char>(player.potential));
            for (const std::int32_t rating : player.ratings) put_u16(out, static_cast<std::uint32_t>(rating));
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    const std::string blob = encode(generate());
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(blob.data(), static_cast<std::streamsize>(blob.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%zu bytes\n", blob.size());
    return 0;
}
