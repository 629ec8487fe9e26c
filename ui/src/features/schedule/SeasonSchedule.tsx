// The season schedule: every game of the user's program with its result and the running record,
// the checkboxes that mark games to manage on Game Day, and the box score of a played game beside.
import { useState, type ReactNode } from "react";
import { api } from "../../shared/api/client";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import type { Column } from "../../shared/widgets/DataTable";
import { DataTable } from "../../shared/widgets/DataTable";
import { SchoolLink } from "../../shared/widgets/Links";
import { EmptyState, ErrorText, LoadError, Skeleton } from "../../shared/widgets/States";
import { useLoad } from "../../shared/api/useLoad";
import { isFinished, resultText, venue } from "../../shared/season/games";
import { useGameActions, useGameState, useVersion } from "../../shared/game/gameContext";
import { BoxScorePanel } from "../results/BoxScorePanel";
import { Screen } from "../frame/Screen";
import { playCell, scheduleLines, shownGame, weekCell, withManaged, type ScheduleLine } from "./schedule";
import { useHeld } from "./useHeld";

const PLAY_TIP = "Manage it yourself on Game Day. Sims stop at its day.";

function PlayBox({ game, busy, onChange }: { game: ScheduleGame; busy: boolean; onChange: (on: boolean) => void }) {
  const cell = playCell(game);
  if (cell === "played") return <span className="muted">Played</span>;
  if (cell === "none") return null;
  return (
    <input
      type="checkbox"
      className="play-box"
      aria-label={`Play ${venue(game)} ${game.opponent}`}
      checked={game.managed}
      disabled={busy}
      onClick={(e) => e.stopPropagation()}
      onChange={(e) => onChange(e.target.checked)}
    />
  );
}

// The schedule's columns without the Play boxes; the Program page shows these alone.
export const SCHEDULE_COLUMNS: Column<ScheduleLine>[] = [
  { key: "wk", label: "Wk", title: "Week", width: 56, render: (l) => weekCell(l.game) },
  { key: "day", label: "Day", width: 52, render: (l) => l.game.weekday },
  {
    key: "opponent",
    label: "Opponent",
    render: ({ game }) => (
      <span className="opponent">
        <span className="faint">{venue(game)}</span> <SchoolLink programId={game.opponent_id}>{game.opponent}</SchoolLink>
        {game.conference && <span className="conf-mark">Conf</span>}
      </span>
    ),
  },
  {
    key: "result",
    label: "Result",
    width: 88,
    render: (l) => <span className={`num${l.won === null ? "" : l.won ? " good" : " bad"}`}>{resultText(l.game)}</span>,
  },
  { key: "record", label: "Record", width: 72, align: "right", render: (l) => <span className="num">{l.record}</span> },
];

function columns(pending: ReadonlySet<number>, toggle: (game: ScheduleGame, on: boolean) => void): Column<ScheduleLine>[] {
  return [
    ...SCHEDULE_COLUMNS,
    {
      key: "play",
      label: "Play",
      title: PLAY_TIP,
      width: 64,
      align: "center",
      render: (l) => <PlayBox game={l.game} busy={pending.has(l.game.id)} onChange={(on) => toggle(l.game, on)} />,
    },
  ];
}

export function SeasonSchedule({ tools }: { tools?: ReactNode }) {
  const state = useGameState();
  const version = useVersion();
  const actions = useGameActions();
  const programId = state.user_program_id;
  const loaded = useLoad(() => (programId === null ? Promise.resolve([]) : api().schedule({ programId })), [programId, version]);
  const [games, update] = useHeld(loaded.data);
  const [pending, setPending] = useState<ReadonlySet<number>>(new Set());
  const [refusal, setRefusal] = useState<unknown>(null);
  const [clicked, setClicked] = useState<number | null>(null);

  const toggle = (target: ScheduleGame, on: boolean) => {
    setPending((p) => new Set(p).add(target.id));
    setRefusal(null);
    api()
      .setManaged({ gameId: target.id, on })
      .then(
        (state) => {
          update((held) => withManaged(held, target.id, on));
          actions.applyState(state);
        },
        (error: unknown) => setRefusal(error),
      )
      .finally(() =>
        setPending((p) => {
          const next = new Set(p);
          next.delete(target.id);
          return next;
        }),
      );
  };

  const shown = games ? shownGame(games, clicked) : null;
  let body;
  if (!games && loaded.error !== undefined) body = <LoadError error={loaded.error} onRetry={loaded.retry} />;
  else if (!games) body = <Skeleton />;
  else if (games.length === 0) body = <EmptyState title="No games scheduled" />;
  else
    body = (
      <>
        <ErrorText error={refusal} />
        <DataTable
          label="Schedule"
          rows={scheduleLines(games)}
          columns={columns(pending, toggle)}
          rowKey={(l) => l.game.id}
          selected={shown}
          onSelect={(l) => isFinished(l.game) && setClicked(l.game.id)}
          rowClass={(l) => (isFinished(l.game) ? undefined : "unplayed")}
        />
      </>
    );

  const detail = games && (shown !== null ? <BoxScorePanel gameId={shown} /> : <EmptyState title="No games played" />);
  return (
    <Screen title="Schedule" tools={tools} detail={detail}>
      {body}
    </Screen>
  );
}
