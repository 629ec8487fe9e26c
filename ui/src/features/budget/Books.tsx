// The money half of the Budget screen: the tiles, the two allocation sliders, the seasons chart and
// the tables of revenue and fixed costs.
import { useState } from "react";
import type { AllocationForecast, BudgetView, BudgetYear } from "../../shared/api/budgetAnswers";
import { money, signedNumber } from "../../shared/format/format";
import { Button } from "../../shared/widgets/Button";
import { StackedSeasons, TrendLine } from "../../shared/widgets/Charts";
import { Slider } from "../../shared/widgets/Inputs";
import { Segmented } from "../../shared/widgets/Segmented";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import {
  ALLOCATION_STEP,
  allocated,
  COST_LINES,
  developmentScale,
  fixedCosts,
  netProfit,
  recruitingScale,
  reservesAfter,
  revenue,
  REVENUE_LINES,
  seasonLabel,
  tickLabel,
  tickStep,
  type Amounts,
} from "./budget";

function change(now: number, before: number | undefined, riseIsBad = false) {
  if (before === undefined) return undefined;
  const diff = now - before;
  const tone = diff === 0 ? undefined : diff > 0 !== riseIsBad ? "good" : "bad";
  return <span className={tone}>{money(diff, true)}</span>;
}

export function MoneyTiles({ view, amounts, unsaved }: { view: BudgetView; amounts: Amounts; unsaved: boolean }) {
  const current = view.current;
  if (!current) {
    return (
      <TileGrid columns={4}>
        <StatTile label="Reserves" value={money(view.reserves)} numeric sub="First books close after the season" />
      </TileGrid>
    );
  }
  const previous = view.previous ?? undefined;
  const net = netProfit(current);
  const after = reservesAfter(amounts, view);
  const spent = allocated(current);
  return (
    <TileGrid columns={4}>
      <StatTile label="Net profit" value={money(net, true)} numeric tone={net >= 0 ? "good" : "bad"} sub={change(net, previous && netProfit(previous))} />
      <StatTile label="Revenue" value={money(revenue(current))} numeric sub={change(revenue(current), previous && revenue(previous))} />
      <StatTile label="Fixed costs" value={money(fixedCosts(current))} numeric sub={change(fixedCosts(current), previous && fixedCosts(previous), true)} />
      <StatTile
        label="Reserves"
        value={money(view.reserves)}
        numeric
        sub={unsaved ? `\u2192 ${money(after)} once set` : spent > 0 ? `${money(spent)} allocated` : undefined}
      />
    </TileGrid>
  );
}

export interface ProgramsProps {
  view: BudgetView;
  amounts: Amounts;
  forecast: AllocationForecast | null;
  unsaved: boolean;
  editable: boolean;
  busy: string | null;
  onChange: (amounts: Amounts) => void;
  onReset: () => void;
  onSet: () => void;
}

export function Programs({ view, amounts, forecast, unsaved, editable, busy, onChange, onReset, onSet }: ProgramsProps) {
  const booked = view.current;
  const shown = forecast ?? { development_input: view.development_input, bonus_pitches: view.bonus_pitches, bonus_scouts: view.bonus_scouts };
  const after = reservesAfter(amounts, view);
  const dev = developmentScale(booked?.development ?? 0);
  const rec = recruitingScale(booked?.recruiting ?? 0);
  const inputChange = shown.development_input - view.development_input;
  // Allocations lapse with each year's books: last year's amounts stand beside the sliders.
  const lastYear = (amount: number | undefined) => (amount === undefined ? undefined : `Last year ${money(amount)}`);
  return (
    <section className="budget-programs" aria-label="Programs">
      <h2>Programs</h2>
      <div className="budget-sliders">
        <div>
          <Slider
            label="Player development"
            value={amounts.development}
            min={0}
            max={dev.max}
            step={ALLOCATION_STEP}
            format={money}
            marks={dev.marks}
            saved={booked?.development}
            sub={lastYear(view.previous?.development)}
            disabled={!editable || !booked || busy !== null}
            onChange={(development) => onChange({ ...amounts, development })}
          />
          <p className="faint">
            Development rating <span className="num">{shown.development_input}</span>
            {inputChange !== 0 && <span className={inputChange > 0 ? "good" : "bad"}> {signedNumber(inputChange)}</span>}
          </p>
        </div>
        <div>
          <Slider
            label="Recruiting"
            value={amounts.recruiting}
            min={0}
            max={rec.max}
            step={ALLOCATION_STEP}
            format={money}
            marks={rec.marks}
            saved={booked?.recruiting}
            sub={lastYear(view.previous?.recruiting)}
            disabled={!editable || !booked || busy !== null}
            onChange={(recruiting) => onChange({ ...amounts, recruiting })}
          />
          <p className="faint">
            +{shown.bonus_pitches} pitches · +{shown.bonus_scouts} scouting a week
          </p>
        </div>
      </div>
      {editable && booked && (
        <div className="budget-set">
          {unsaved ? (
            <span>
              <strong>Unsaved</strong> Reserves after <span className={`num${after < 0 ? " bad" : ""}`}>{money(after)}</span>
            </span>
          ) : (
            <span className="muted">{money(amounts.development + amounts.recruiting)} a year</span>
          )}
          {unsaved && (
            <Button variant="quiet" disabled={busy !== null} onClick={onReset}>
              Reset
            </Button>
          )}
          <Button
            variant="primary"
            disabled={!unsaved || after < 0 || busy !== null}
            busy={busy === "set"}
            title={after < 0 ? `Short ${money(-after)}` : undefined}
            onClick={onSet}
          >
            Set Budget
          </Button>
        </div>
      )}
    </section>
  );
}

type Chart = "flow" | "reserves";

const FLOW_LEGEND = [
  { key: "gate", name: "Tickets and postseason", color: "var(--series-1)" },
  { key: "gifts", name: "Boosters and donors", color: "var(--series-2)" },
  { key: "league", name: "Conference and camps", color: "var(--series-3)" },
  { key: "university", name: "University", color: "var(--series-neutral)" },
  { key: "salaries", name: "Salaries", color: "var(--cost-1)" },
  { key: "scholarships", name: "Scholarships", color: "var(--cost-2)" },
  { key: "upkeep", name: "Upkeep", color: "var(--cost-3)" },
  { key: "travel", name: "Travel", color: "var(--cost-4)" },
  { key: "operations", name: "Operations", color: "var(--cost-5)" },
];

function flowParts(y: BudgetYear) {
  return [
    { key: "gate", value: y.tickets + y.postseason },
    { key: "gifts", value: y.boosters + y.donors },
    { key: "league", value: y.conference + y.camps },
    { key: "university", value: y.university },
    { key: "salaries", value: -y.salaries },
    { key: "scholarships", value: -y.scholarships },
    { key: "upkeep", value: -y.upkeep },
    { key: "travel", value: -y.travel },
    { key: "operations", value: -y.operations },
  ];
}

// Multiples of the step from the lowest to the highest value.
function ticksFor(low: number, high: number): number[] {
  const step = tickStep(Math.max(Math.abs(low), Math.abs(high)));
  const ticks: number[] = [];
  for (let t = Math.ceil(low / step) * step; t <= high; t += step) ticks.push(t);
  return ticks;
}

export function BySeason({ view }: { view: BudgetView }) {
  const [chart, setChart] = useState<Chart>("flow");
  const history = view.history;
  let body;
  if (chart === "flow") {
    const top = Math.max(0, ...history.map(revenue));
    const bottom = Math.min(0, ...history.map((y) => -fixedCosts(y)));
    body = (
      <StackedSeasons
        seasons={history.map((y) => ({ label: seasonLabel(y.year), parts: flowParts(y) }))}
        legend={FLOW_LEGEND}
        format={money}
        height={320}
        ticks={ticksFor(bottom, top)}
        tickFormat={tickLabel}
        notes={history.map((y) => `Net profit ${money(netProfit(y), true)} \u00b7 Reserves after ${money(y.reserves)}`)}
      />
    );
  } else {
    const values = history.map((y) => y.reserves);
    const low = Math.min(0, ...values);
    const high = Math.max(1, ...values);
    body = (
      <TrendLine
        points={history.map((y) => ({ label: seasonLabel(y.year), value: y.reserves, note: `Net ${money(netProfit(y), true)}` }))}
        domain={[low, high]}
        ticks={ticksFor(low, high)}
        format={tickLabel}
        height={240}
      />
    );
  }
  return (
    <section aria-label="By season">
      <div className="spread">
        <h2>By season</h2>
        <Segmented
          label="Chart"
          value={chart}
          options={[
            { value: "flow", label: "Revenue and costs" },
            { value: "reserves", label: "Reserves" },
          ]}
          onChange={setChart}
        />
      </div>
      {body}
    </section>
  );
}

function LineTable({
  title,
  lines,
  year,
  previous,
  riseIsBad,
  foot,
}: {
  title: string;
  lines: typeof REVENUE_LINES;
  year: BudgetYear;
  previous: BudgetYear | null;
  riseIsBad?: boolean;
  foot?: string;
}) {
  return (
    <section aria-label={title}>
      <h2>{title}</h2>
      <table className="budget-lines">
        <thead>
          <tr>
            <th />
            <th className="num">{year.year}</th>
            {previous && <th className="num">Change</th>}
          </tr>
        </thead>
        <tbody>
          {lines.map((line) => (
            <tr key={line.key}>
              <td>{line.label}</td>
              <td className="num">{money(year[line.key])}</td>
              {previous && <td className="num">{change(year[line.key], previous[line.key], riseIsBad)}</td>}
            </tr>
          ))}
        </tbody>
      </table>
      {foot && <p className="faint">{foot}</p>}
    </section>
  );
}

export function LineTables({ view }: { view: BudgetView }) {
  const year = view.current;
  if (!year) return null;
  const grant = view.grant === null ? undefined : view.grant > 0 ? `University grant ${money(view.grant)} next season.` : "University grant ended.";
  return (
    <div className="budget-tables">
      <LineTable title="Revenue" lines={REVENUE_LINES} year={year} previous={view.previous} foot={grant} />
      <LineTable title="Fixed costs" lines={COST_LINES} year={year} previous={view.previous} riseIsBad />
    </div>
  );
}
