// The books the Budget screen's tests start from: a year of income and fixed costs with 200,000 for
// development and 100,000 for recruiting, and 20 home games.
import type { BudgetYear } from "../../shared/api/budgetAnswers";

export function testBooks(over: Partial<BudgetYear> = {}): BudgetYear {
  return {
    year: 2027,
    conference: 1_000_000,
    tickets: 500_000,
    postseason: 0,
    boosters: 200_000,
    donors: 50_000,
    camps: 100_000,
    university: 150_000,
    salaries: 400_000,
    scholarships: 900_000,
    upkeep: 100_000,
    travel: 150_000,
    operations: 50_000,
    development: 200_000,
    recruiting: 100_000,
    projects: 0,
    home_games: 20,
    demand: 3000,
    fans: 2800,
    ticket_price: 1200,
    ...over,
  };
}
