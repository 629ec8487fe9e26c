// Budget and Finances: the program's books, facilities, boosters and staff on one screen, editable
// as Budget in the budget phase and read-only as Finances in every other.
import "./budget.css";
import { api } from "../../shared/api/client";
import type { BudgetView, FacilityView, StaffMember } from "../../shared/api/budgetAnswers";
import { money } from "../../shared/format/format";
import { useGameState } from "../../shared/game/gameContext";
import { ErrorText, LoadError, Skeleton } from "../../shared/widgets/States";
import { Screen } from "../frame/Screen";
import { BySeason, LineTables, MoneyTiles, Programs } from "./Books";
import { Boosters } from "./Boosters";
import { Facilities } from "./Facilities";
import { Staff } from "./Staff";
import { useAllocation, useBudgetView } from "./useBudget";

export function BudgetScreen() {
  const editable = useGameState().phase === "program_investment";
  const { loaded, view, busy, error, run } = useBudgetView();
  const allocation = useAllocation(view);
  const title = editable ? "Budget" : "Finances";

  let body;
  if (!view && loaded.error) body = <LoadError error={loaded.error} onRetry={loaded.retry} />;
  else if (!view || !allocation.amounts) body = <Skeleton />;
  else {
    const amounts = allocation.amounts;
    const setBudget = () =>
      run(
        "set",
        () => api().setAllocation(amounts),
        (next: BudgetView) => ({
          title: "Budget set",
          body: `Development ${money(next.current?.development ?? 0)} \u00b7 Recruiting ${money(next.current?.recruiting ?? 0)}`,
          tone: "good",
        }),
      );
    const build = (f: FacilityView) =>
      run(
        `build:${f.kind}`,
        () => api().startProject({ facility: f.kind }),
        () => ({ title: `${f.label}: level ${f.next?.level ?? f.level + 1} under way`, body: `Opens ${f.next?.ready_year ?? ""}`, tone: "good" }),
      );
    const renovate = (f: FacilityView) =>
      run(
        `renovate:${f.kind}`,
        () => api().renovate({ facility: f.kind }),
        () => ({ title: `${f.label}: renovation under way`, body: `Reopens ${f.renovation?.ready_year ?? ""}`, tone: "good" }),
      );
    const hire = (m: StaffMember) =>
      run(
        `hire:${m.id}`,
        () => api().hireCoach({ coachId: m.id }),
        () => ({ title: `Hired ${m.name}`, body: `${money(m.salary)} a year`, tone: "good" }),
      );
    const release = (m: StaffMember) =>
      run(
        `release:${m.id}`,
        () => api().fireCoach({ coachId: m.id }),
        () => ({ title: `Released ${m.name}`, tone: "good" }),
      );

    body = (
      <div className="budget">
        {error !== null && <ErrorText error={error} />}
        <MoneyTiles view={view} amounts={amounts} unsaved={allocation.unsaved} />
        {view.current && (
          <>
            <Programs
              view={view}
              amounts={amounts}
              forecast={allocation.forecast}
              unsaved={allocation.unsaved}
              editable={editable}
              busy={busy}
              onChange={allocation.setAmounts}
              onReset={allocation.reset}
              onSet={setBudget}
            />
            <BySeason view={view} />
            <LineTables view={view} />
          </>
        )}
        <Facilities
          facilities={view.facilities}
          fans={view.current && view.current.home_games > 0 ? view.current.fans : null}
          demand={view.current && view.current.home_games > 0 ? view.current.demand : null}
          actions={{ editable, busy, reserves: view.reserves, onBuild: build, onRenovate: renovate }}
        />
        <Boosters boosters={view.boosters} departed={view.departed} year={view.current?.year ?? null} />
        <Staff view={view} actions={{ editable, busy, onHire: hire, onRelease: release }} />
      </div>
    );
  }
  return <Screen title={title}>{body}</Screen>;
}
