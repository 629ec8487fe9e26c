#pragma once
// The refusals of the budget decisions (allocations and facility projects): fixed texts shown to the
// user as they are.

#include <string_view>

namespace bt {

struct BudgetRefusal {
    std::string_view text;

    friend bool operator==(const BudgetRefusal&, const BudgetRefusal&) = default;
};

inline constexpr BudgetRefusal kNotEnoughInReserves{"not enough in reserves"};
inline constexpr BudgetRefusal kNegativeAmounts{"amounts can't be negative"};
inline constexpr BudgetRefusal kBooksNotOpen{"the books aren't open"};
inline constexpr BudgetRefusal kNothingToRenovate{"there's nothing to renovate"};
inline constexpr BudgetRefusal kAlreadyAtTopLevel{"already at the top level"};
inline constexpr BudgetRefusal kAlreadyUnderConstruction{"already under construction"};

}  // namespace bt
