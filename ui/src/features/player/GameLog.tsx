// The game log of the player page: one group of games at a time (a week of the regular season or
// a stage of the postseason), with buttons to move between the groups.
import { useState } from "react";
import type { GameLogEntry } from "../../shared/api/teamAnswers";
import { inningsFromOuts } from "../../shared/format/format";
import { Button } from "../../shared/widgets/Button";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { SchoolLink } from "../../shared/widgets/Links";
import { gameGroups, groupSummary, shownGroupIndex } from "./playerPage";

const cell = (n: number | undefined) => (n === undefined ? "" : n);

const LEAD: Column<GameLogEntry>[] = [
  { key: "day", label: "Day", render: (g) => g.weekday },
  {
    key: "opp",
    label: "Opponent",
    clip: true,
    render: (g) => (
      <>
        {g.home ? "vs" : "at"} <SchoolLink programId={g.opponent_id}>{g.opponent}</SchoolLink>
      </>
    ),
  },
  {
    key: "result",
    label: "Result",
    render: (g) => {
      const won = g.runs_for > g.runs_against;
      return <span className={won ? "good" : "bad"}>{`${won ? "W" : "L"} ${g.runs_for}-${g.runs_against}`}</span>;
    },
  },
];

type Count = [label: string, title: string, value: (g: GameLogEntry) => number | string | undefined];

function counts(list: readonly Count[]): Column<GameLogEntry>[] {
  return list.map(([label, title, value]) => ({ key: label, label, title, align: "right", render: (g) => cell(value(g) as number) }));
}

const HITTING = counts([
  ["Pos", "Position", (g) => g.batting?.position],
  ["AB", "At bats", (g) => g.batting?.ab],
  ["R", "Runs", (g) => g.batting?.r],
  ["H", "Hits", (g) => g.batting?.h],
  ["2B", "Doubles", (g) => g.batting?.doubles],
  ["3B", "Triples", (g) => g.batting?.triples],
  ["HR", "Home runs", (g) => g.batting?.hr],
  ["RBI", "Runs batted in", (g) => g.batting?.rbi],
  ["BB", "Walks", (g) => g.batting?.bb],
  ["SO", "Strikeouts", (g) => g.batting?.so],
  ["SB", "Stolen bases", (g) => g.batting?.sb],
]);

const PITCHING = counts([
  ["Role", "Role", (g) => (g.pitching ? (g.pitching.started ? "Start" : "Relief") : undefined)],
  ["Dec", "Decision", (g) => (g.pitching ? (g.pitching.decision ?? "") : undefined)],
  ["IP", "Innings pitched", (g) => (g.pitching ? inningsFromOuts(g.pitching.outs) : undefined)],
  ["H", "Hits", (g) => g.pitching?.h],
  ["R", "Runs", (g) => g.pitching?.r],
  ["ER", "Earned runs", (g) => g.pitching?.er],
  ["BB", "Walks", (g) => g.pitching?.bb],
  ["SO", "Strikeouts", (g) => g.pitching?.so],
  ["HR", "Home runs", (g) => g.pitching?.hr],
  ["PC", "Pitches", (g) => g.pitching?.pitches],
]);

export function GameLog({ games, pitcher }: { games: readonly GameLogEntry[]; pitcher: boolean }) {
  const [remembered, setRemembered] = useState<string | null>(null);
  const groups = gameGroups(games);
  if (groups.length === 0) return null;
  const index = shownGroupIndex(groups, remembered);
  const group = groups[index]!;
  const go = (i: number) => setRemembered(groups[i]!.key);
  const summary = groupSummary(group.games, pitcher);
  return (
    <section className="player-games">
      <h3>Game log</h3>
      <div className="game-log-nav" role="group" aria-label="Game log weeks">
        <Button size="small" disabled={index === 0} onClick={() => go(index - 1)}>
          Previous week
        </Button>
        {groups.map((g, i) => (
          <button key={g.key} type="button" className="btn small quiet" aria-pressed={i === index} title={`${g.label}: ${g.w}-${g.l}`} onClick={() => go(i)}>
            {g.short} <span className={`num ${g.w > g.l ? "good" : g.l > g.w ? "bad" : ""}`}>{`${g.w}-${g.l}`}</span>
          </button>
        ))}
        <Button size="small" disabled={index === groups.length - 1} onClick={() => go(index + 1)}>
          Next week
        </Button>
      </div>
      <div className="game-log-head">
        <strong>{group.label}</strong>
        {summary && <span className="muted"> {summary}</span>}
      </div>
      <DataTable label={`Games: ${group.label}`} rows={group.games} columns={[...LEAD, ...(pitcher ? PITCHING : HITTING)]} rowKey={(g) => g.game_id} />
    </section>
  );
}
