#include "app/recruiting/class_ranks.hpp"

#include <algorithm>
#include <compare>
#include <vector>

namespace bt {
namespace {

// base^exponent by square-and-multiply, so every caller gets the same bits.
double integer_power(double base, std::int64_t exponent) {
    double result = 1.0;
    while (exponent > 0) {
        if ((exponent & 1) != 0) result *= base;
        base *= base;
        exponent >>= 1;
    }
    return result;
}

struct ClassRank {
    std::int64_t program_id = 0;
    double points = 0.0;
};

}  // namespace

double class_points(std::int64_t national_rank) {
    return 100.0 * integer_power(0.997, std::max<std::int64_t>(national_rank, 1) - 1);
}

std::optional<std::map<std::int64_t, std::int64_t>> rank_recruiting_classes(db::Connection& connection,
                                                                            std::int64_t year) {
    const auto commitments = connection.query(
        "SELECT c.program_id, p.national_rank FROM commitments c JOIN players p ON p.id = c.recruit_id\n"
        "             WHERE c.year = ?1 AND p.national_rank IS NOT NULL",
        year);
    if (commitments.empty()) return std::nullopt;

    // Summed in the order the rows come.
    std::map<std::int64_t, double> totals;
    for (const auto& row : commitments) {
        const auto [program_id, national_rank] = row.as<std::int64_t, std::int64_t>();
        totals[program_id] += class_points(national_rank);
    }

    std::vector<ClassRank> ranks;
    for (const auto& row : connection.query("SELECT id FROM programs")) {
        const auto id = row.get<std::int64_t>(0);
        const auto it = totals.find(id);
        ranks.push_back({id, it == totals.end() ? 0.0 : it->second});
    }
    std::stable_sort(ranks.begin(), ranks.end(), [](const ClassRank& a, const ClassRank& b) {
        const auto order = std::strong_order(b.points, a.points);
        return order != 0 ? order < 0 : a.program_id < b.program_id;
    });

    std::map<std::int64_t, std::int64_t> result;
    for (std::size_t i = 0; i < ranks.size(); ++i) result[ranks[i].program_id] = static_cast<std::int64_t>(i) + 1;
    return result;
}

}  // namespace bt
