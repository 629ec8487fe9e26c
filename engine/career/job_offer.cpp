/*
 * Orders job offers for display and turns each one into a JSON object.
 */
#include "engine/career/job_offer.hpp"

#include <algorithm>

#include "engine/career/prestige_order.hpp"

namespace bt {

// Sorts the caller's span in place; offers equal in both prestige and program id keep their
// relative order.
void sort_job_offers(std::span<JobOffer> offers) {
    std::stable_sort(offers.begin(), offers.end(), higher_prestige_first<JobOffer>);
}

json::OrderedJson write_job_offer(const JobOffer& offer) {
    // Members are added in the order the header lists them.
    json::OrderedJson out = json::OrderedJson::object();
    out["program_id"] = offer.program_id;
    out["school"] = offer.school;
    out["nickname"] = offer.nickname;
    out["conference"] = offer.conference;
    out["prestige"] = offer.prestige;
    out["team_ovr"] = offer.team_ovr;
    out["w"] = offer.w;
    out["l"] = offer.l;
    out["finish"] = offer.finish;
    out["opened"] = offer.opened;
    out["status"] = offer.status;
    return out;
}

}  // namespace bt
