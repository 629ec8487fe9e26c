/*
 * Gathers one evaluation, its season row and the surrounding career data into a flat view, then
 * writes that view as JSON. Stored figures are copied as they are, while the goal, verdict and
 * status are worked out from them on each build. The writer only reads the view and reuses the
 * writers of offers, carousel entries, goal and coach points.
 */
#include "engine/career/evaluation_view.hpp"

#include <utility>

#include "engine/json/write.hpp"

namespace bt {

EvaluationView build_evaluation_view(EvaluationSources sources) {
    // Refers into the by-value parameter, so it stays valid for the whole call, and the moves
    // below touch only other members.
    const Evaluation& e = sources.evaluation;
    EvaluationView v;
    v.year = sources.year;
    // Only the school string is moved out; the season's numbers are still read afterwards.
    v.school = std::move(sources.season.school);
    v.expectation = e.expectation;
    v.score = e.score;
    // Uses the current league size and field, so the same stored expectation can give another goal
    // once the league changes.
    v.goal = goal_for_expectation(sources.programs, sources.field, e.expectation);
    v.rpi = sources.season.rpi_rank;
    v.finish = sources.season.finish;
    v.w = sources.season.w;
    v.l = sources.season.l;
    v.class_rank = e.class_rank;
    v.expected_class_rank = e.expected_class_rank;
    v.recruiting = e.recruiting;
    v.grade = e.grade;
    v.verdict = verdict_of_grade(e.grade);
    for (const GradeRow& row : sources.recent) v.grades.push_back(row.grade);
    // The rows are newest first, so index 1 is the evaluation before the latest. With securities
    // 62, 55 and 48 the value is 55; a coach with a single row starts from the neutral value.
    v.security_before = sources.recent.size() >= 2 ? sources.recent[1].security : kNeutralSecurity;
    v.security = e.security;
    v.status = security_status(e.security);
    v.seasons = e.seasons;
    v.fired = e.outcome == Outcome::Fired;
    v.firing = sources.coach_firing;
    v.moved_to = std::move(sources.moved_to);
    v.offers = std::move(sources.offers);
    v.carousel = std::move(sources.carousel);
    v.points = e.points;
    v.coach = sources.coach;
    return v;
}

json::OrderedJson write_evaluation_view(const EvaluationView& view) {
    // Nested arrays are built first and moved in later, which leaves the assignments below to set
    // the key order.
    json::OrderedJson offers = json::OrderedJson::array();
    for (const JobOffer& offer : view.offers) offers.push_back(write_job_offer(offer));
    json::OrderedJson carousel = json::OrderedJson::array();
    for (const CarouselEntry& entry : view.carousel) carousel.push_back(write_carousel_entry(entry));

    json::OrderedJson out = json::OrderedJson::object();
    out["year"] = view.year;
    out["school"] = view.school;
    out["expectation"] = view.expectation;
    out["score"] = view.score;
    out["goal"] = write_goal(view.goal);
    out["rpi"] = json::nullable(view.rpi);
    out["finish"] = view.finish;
    out["w"] = view.w;
    out["l"] = view.l;
    out["class_rank"] = json::nullable(view.class_rank);
    out["expected_class_rank"] = json::nullable(view.expected_class_rank);
    out["recruiting"] = json::nullable(view.recruiting);
    out["grade"] = view.grade;
    out["verdict"] = view.verdict;
    out["grades"] = view.grades;
    out["security_before"] = view.security_before;
    out["security"] = view.security;
    out["status"] = view.status;
    out["seasons"] = view.seasons;
    out["fired"] = view.fired;
    out["firing"] = view.firing;
    out["moved_to"] = json::nullable(view.moved_to);
    out["offers"] = std::move(offers);
    out["carousel"] = std::move(carousel);
    out["points"] = view.points;
    out["coach"] = write_coach_points(view.coach);
    return out;
}

}  // namespace bt
