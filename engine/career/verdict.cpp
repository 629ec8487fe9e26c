/*
 * Maps a grade to a verdict by testing lower bounds from the highest down.
 */
#include "engine/career/verdict.hpp"

namespace bt {

Verdict verdict_of_grade(double grade) {
    if (grade >= 8.0) return Verdict::Exceeded;
    if (grade >= -4.0) return Verdict::Met;
    if (grade >= -12.0) return Verdict::FellShort;
    return Verdict::Failed;
}

}  // namespace bt
