/*
 * Converts parts of a game result to the form in which they are saved: a line score, short texts
 * for decisions and entries, scaled integers and a JSON play list. The functions are independent
 * and keep no state.
 */
#include "engine/sim/game/stored.hpp"

#include "engine/core/rounding.hpp"
#include "engine/sim/model_json.hpp"

namespace bt::sim {
namespace {

void append_runs(std::string& out, const std::vector<std::uint32_t>& innings) {
    for (std::size_t i = 0; i < innings.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(innings[i]);
    }
}

}  // namespace

std::string linescore_text(const std::vector<std::uint32_t>& away, const std::vector<std::uint32_t>& home) {
    std::string out;
    append_runs(out, away);
    out += '|';
    append_runs(out, home);
    return out;
}

std::optional<std::string_view> decision_letter(Decision decision) {
    switch (decision) {
    case Decision::W: return "W";
    case Decision::L: return "L";
    case Decision::S: return "S";
    // None leaves the switch and yields no text, so a caller can tell it from a stored letter.
    case Decision::None: break;
    }
    return std::nullopt;
}

std::optional<std::string_view> entered_text(Entry entered) {
    switch (entered) {
    case Entry::PinchHitter: return "pinch_hitter";
    case Entry::PinchRunner: return "pinch_runner";
    case Entry::Defense: return "defense";
    case Entry::Lineup: break;
    }
    return std::nullopt;
}

// Scaling comes before rounding, so -0.25 is stored as -250.
std::int64_t thousandths(double value) { return round_saturating(value * 1000); }

json::OrderedJson write_plays(std::span<const Play> plays) {
    json::OrderedJson out = json::OrderedJson::array();
    // Plays keep their order in the array, and no plays give an empty array instead of null.
    for (const Play& play : plays) out.push_back(write_play(play));
    return out;
}

}  // namespace bt::sim
