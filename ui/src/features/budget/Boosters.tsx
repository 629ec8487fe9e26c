// The boosters: what they gave and how keen they are, the news of the last season's close, and the
// table of every booster with his wish.
import type { BoosterView } from "../../shared/api/budgetAnswers";
import { money, signedNumber } from "../../shared/format/format";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { LevelBar, StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { boosterNews, boosterSummary } from "./budget";

const COLUMNS: Column<BoosterView>[] = [
  {
    key: "name",
    label: "Booster",
    clip: true,
    sort: (b) => b.name,
    render: (b) => (
      <span className="clip-lines">
        <span>
          {b.name}
          {b.new && <span className="chip good"> New</span>}
        </span>
        <span className="faint">{b.background}</span>
      </span>
    ),
  },
  { key: "wish", label: "Wants", sort: (b) => b.wish, render: (b) => b.wish },
  {
    key: "enthusiasm",
    label: "Enthusiasm",
    align: "right",
    sort: (b) => b.enthusiasm,
    render: (b) => (
      <span>
        <LevelBar value={b.enthusiasm} />
        {b.enthusiasm_change !== null && b.enthusiasm_change !== 0 && (
          <span className={b.enthusiasm_change > 0 ? "good" : "bad"}> {signedNumber(b.enthusiasm_change)}</span>
        )}
      </span>
    ),
  },
  {
    key: "gave",
    label: "Gave",
    align: "right",
    sort: (b) => b.last_gift,
    render: (b) => (
      <span className="num">
        {b.prior_gift !== null && b.last_gift !== b.prior_gift && (
          <span className={b.last_gift > b.prior_gift ? "good" : "bad"}>{money(b.last_gift - b.prior_gift, true)} </span>
        )}
        {money(b.last_gift)}
      </span>
    ),
  },
  { key: "capacity", label: "Capacity", align: "right", sort: (b) => b.capacity, render: (b) => <span className="num">{money(b.capacity)}</span> },
];

export function Boosters({ boosters, departed, year }: { boosters: BoosterView[]; departed: BoosterView[]; year: number | null }) {
  const s = boosterSummary(boosters, departed);
  const news = boosterNews(boosters, departed);
  return (
    <section aria-label="Boosters">
      <h2>
        Boosters <span className="muted">{boosters.length}</span>
      </h2>
      <TileGrid columns={4}>
        <StatTile label="Gave" value={money(s.gave)} numeric sub={s.gaveChange === null ? undefined : money(s.gaveChange, true)} />
        <StatTile
          label="Enthusiasm"
          value={s.enthusiasm === null ? "\u2014" : Math.round(s.enthusiasm)}
          numeric
          sub={s.enthusiasmChange === null ? undefined : `${signedNumber(s.enthusiasmChange, 1)}${year === null ? "" : ` after ${year}`}`}
        />
        <StatTile label="Capacity" value={money(s.capacity)} numeric sub={`${money(Math.max(0, s.capacity - s.gave))} untapped`} />
        <StatTile label="Boosters" value={boosters.length} numeric sub={`${s.joined} new \u00b7 ${departed.length} left`} />
      </TileGrid>
      {news.length > 0 && (
        <ul className="booster-news">
          {news.map((n, i) => (
            <li key={i}>
              <strong>{n.kind}</strong> {n.name} <span className="muted">{n.text}</span>
            </li>
          ))}
        </ul>
      )}
      <DataTable rows={boosters} columns={COLUMNS} rowKey={(b) => b.id} label="Boosters" />
    </section>
  );
}
