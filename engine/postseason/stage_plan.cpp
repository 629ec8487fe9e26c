/*
 * Maps league settings and field sizes to tournament shapes through fixed thresholds, without
 * state or failure cases.
 */
#include "engine/postseason/stage_plan.hpp"

namespace bt {

std::uint8_t conference_tournament_class(ConferenceTournaments tournaments, std::size_t programs) {
    if (tournaments == ConferenceTournaments::None || programs < 4) return 0;
    // Standard with 10 programs gives 2; with 9 it gives 1, as does a non-None, non-Standard
    // setting from four programs up.
    return tournaments == ConferenceTournaments::Standard && programs >= 10 ? 2 : 1;
}

std::vector<NationalStage> stage_plan(std::uint64_t field) {
    switch (field) {
    case 64: return {NationalStage::Regional, NationalStage::Super, NationalStage::Cws};
    case 32: return {NationalStage::Regional, NationalStage::Cws};
    case 16: return {NationalStage::Super, NationalStage::Cws};
    default: return {NationalStage::Cws};
    }
}

}  // namespace bt
