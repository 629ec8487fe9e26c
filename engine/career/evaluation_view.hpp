#pragma once
// Season Review's evaluation of the user's head coach: his season against the expectation, the
// grade with its verdict and history, his security before and after, whether he was fired or has
// moved, the offers, the carousel and his coach points.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/career/carousel.hpp"
#include "engine/career/coach_points.hpp"
#include "engine/career/evaluation.hpp"
#include "engine/career/goal.hpp"
#include "engine/career/job_offer.hpp"
#include "engine/career/security.hpp"
#include "engine/career/verdict.hpp"
#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"

namespace bt {

// The evaluated program's season row of the year.
struct EvaluatedSeason {
    std::string school;
    std::uint32_t w = 0;
    std::uint32_t l = 0;
    std::optional<std::int64_t> rpi_rank;
    Finish finish = Finish::None;  // an unreadable stored finish is passed as none
};

// One of the coach's evaluations at the evaluated program.
struct GradeRow {
    double grade = 0;
    std::int32_t security = 0;
};

// What the save holds for the view.
struct EvaluationSources {
    std::int64_t year = 0;
    Evaluation evaluation;  // the head coach's evaluation of the year
    EvaluatedSeason season;
    std::vector<GradeRow> recent;  // at the evaluated program up to this year, newest first, at most four
    std::uint64_t programs = 0;    // the league now
    std::uint64_t field = 64;
    bool coach_firing = true;
    std::optional<std::string> moved_to;  // the school of his current program when it is another one
    std::vector<JobOffer> offers;
    std::vector<CarouselEntry> carousel;
    CoachPoints coach;
};

struct EvaluationView {
    std::int64_t year = 0;
    std::string school;
    double expectation = 0;
    double score = 0;
    Goal goal;  // of the stored expectation in the league as it is now
    std::optional<std::int64_t> rpi;
    Finish finish = Finish::None;
    std::uint32_t w = 0;
    std::uint32_t l = 0;
    std::optional<std::int64_t> class_rank;
    std::optional<std::int64_t> expected_class_rank;
    std::optional<double> recruiting;
    double grade = 0;
    Verdict verdict = Verdict::Met;
    std::vector<double> grades;  // newest first
    std::int32_t security_before = 0;
    std::int32_t security = 0;
    SecurityStatus status = SecurityStatus::Stable;
    std::int64_t seasons = 0;
    bool fired = false;
    bool firing = true;
    std::optional<std::string> moved_to;
    std::vector<JobOffer> offers;  // in the order given
    std::vector<CarouselEntry> carousel;
    std::int32_t points = 0;
    CoachPoints coach;

    friend bool operator==(const EvaluationView&, const EvaluationView&) = default;
};

// The view: the goal of the stored expectation, the verdict and band of the row, the grades of the
// recent rows with the security of the second one as the security before (50 without it).
EvaluationView build_evaluation_view(EvaluationSources sources);

// The view's JSON object, its keys in the order of the record.
json::OrderedJson write_evaluation_view(const EvaluationView& view);

}  // namespace bt
