#include "engine/postseason/stage_plan.hpp"

namespace bt {

std::vector<NationalStage> stage_plan(std::uint64_t field) {
    switch (field) {
        case 64: return {NationalStage::Regional, NationalStage::Super, NationalStage::Cws};
        case 32: return {NationalStage::Regional, NationalStage::Cws};
        case 16: return {NationalStage::Super, NationalStage::Cws};
        default: return {NationalStage::Cws};
    }
}

}  // namespace bt
