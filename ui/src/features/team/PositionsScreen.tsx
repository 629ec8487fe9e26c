// The preseason Positions screen: relisting players at other positions, guided by each player's
// OVR at every position of his group and by the number listed at each position.
import "./team.css";
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { BoardRow } from "../../shared/api/teamAnswers";
import { Button } from "../../shared/widgets/Button";
import { GradeChip, PositionTag, RatingChip } from "../../shared/widgets/Chips";
import type { Column } from "../../shared/widgets/DataTable";
import { PlayerLink } from "../../shared/widgets/Links";
import { EmptyState, ErrorText, LoadError, Skeleton } from "../../shared/widgets/States";
import { useLoad } from "../../shared/api/useLoad";
import { changeCell, groupPositions, isMoved, moveButtons, movedText, moveToast, ovrAt, positionCounts, rowGroup } from "./positionBoard";
import { classOrder, positionOrder, potentialOrder, type RosterGroup } from "./roster";
import { useGameActions, useUserTeam, useVersion } from "../../shared/game/gameContext";
import { Screen } from "../frame/Screen";
import { GroupSwitch, GroupTable, useGroups } from "./rosterGroups";
import { PlayerCard } from "./PlayerCard";

function columns(group: RosterGroup): Column<BoardRow>[] {
  return [
    { key: "pos", label: "Pos", width: 52, sort: (r) => positionOrder(r.listed), render: (r) => <PositionTag position={r.listed} /> },
    { key: "name", label: "Name", clip: true, sort: (r) => r.name, render: (r) => <PlayerLink playerId={r.id}>{r.name}</PlayerLink> },
    { key: "yr", label: "Yr", width: 44, sort: (r) => classOrder(r.class), render: (r) => r.class },
    {
      key: "pot",
      label: "Pot",
      title: "Potential",
      width: 52,
      hide: 1,
      align: "center",
      sort: (r) => potentialOrder(r.potential),
      render: (r) => <GradeChip grade={r.potential} />,
    },
    {
      key: "change",
      label: "Change",
      render: (r) => {
        const cell = changeCell(r);
        return <span title={cell.title}>{cell.text}</span>;
      },
    },
    ...groupPositions(group).map((position): Column<BoardRow> => ({
      key: `at-${position}`,
      label: position,
      title: `OVR at ${position}`,
      width: 48,
      align: "right",
      sort: (r) => ovrAt(r, position),
      render: (r) => <RatingChip value={ovrAt(r, position)} off={r.listed !== position} />,
    })),
  ];
}

// Rows in position order, then by name and id.
function boardOrder(rows: readonly BoardRow[]): BoardRow[] {
  return [...rows].sort((a, b) => positionOrder(a.listed) - positionOrder(b.listed) || a.name.localeCompare(b.name) || a.id - b.id);
}

export function PositionsScreen() {
  const version = useVersion();
  const actions = useGameActions();
  const loaded = useLoad(() => api().positionBoard(), [version]);
  const [replaced, setReplaced] = useState<BoardRow[] | null>(null);
  const { group, setGroup, clicked, click } = useGroups();
  const [moving, setMoving] = useState<string | null>(null);
  const [refusal, setRefusal] = useState<unknown>(null);

  const board = loaded.data ?? replaced;
  const rows = boardOrder((board ?? []).filter((r) => rowGroup(r) === group));
  const row = rows.find((r) => r.id === clicked) ?? rows[0] ?? null;

  const relist = (target: BoardRow, position: string) => {
    setMoving(position);
    setRefusal(null);
    api()
      .relistPlayer({ playerId: target.id, position })
      .then(
        (next) => {
          setReplaced(next);
          const moved = next.find((r) => r.id === target.id);
          if (moved) actions.toast({ ...moveToast(moved), tone: "good" });
          actions.bumpVersion();
        },
        (error: unknown) => setRefusal(error),
      )
      .finally(() => setMoving(null));
  };

  const counts: [number, number] | undefined = board
    ? [board.filter((r) => rowGroup(r) === "hitters").length, board.filter((r) => rowGroup(r) === "pitchers").length]
    : undefined;
  let body;
  if (!board && loaded.error) body = <LoadError error={loaded.error} onRetry={loaded.retry} />;
  else if (!board) body = <Skeleton />;
  else if (rows.length === 0) body = <EmptyState title="No players" />;
  else
    body = (
      <>
        <div className="toolbar counts" role="group" aria-label="Players listed at each position">
          {positionCounts(
            board.filter((r) => rowGroup(r) === group),
            group,
          ).map((c) => (
            <span key={c.position} className={c.thin ? "chip thin" : "chip"} title={c.thin ? `Thin at ${c.position}` : undefined}>
              {c.position} <span className="num">{c.count}</span>
            </span>
          ))}
          <span className="muted">{movedText(board)}</span>
        </div>
        <ErrorText error={refusal} />
        <GroupTable group={group} rows={rows} columns={columns(group)} selected={row?.id ?? null} onSelect={click} />
      </>
    );

  return (
    <Screen title="Positions" detail={row && <MovePanel row={row} moving={moving} onMove={(p) => relist(row, p)} />}>
      <GroupSwitch group={group} onChange={setGroup} counts={counts} />
      {body}
    </Screen>
  );
}

function MovePanel({ row, moving, onMove }: { row: BoardRow; moving: string | null; onMove: (position: string) => void }) {
  const { roster } = useUserTeam();
  const player = roster?.find((p) => p.id === row.id);
  const back = isMoved(row) && !row.trained && (
    <p>
      <Button size="small" disabled={moving !== null} busy={moving === row.original} onClick={() => onMove(row.original)}>
        Back to {row.original}
      </Button>
    </p>
  );
  return (
    <>
      {player ? <PlayerCard player={player}>{back}</PlayerCard> : back}
      <h3>{row.trained ? `Trained at ${row.listed}` : "Move to"}</h3>
      <div className="move-buttons">
        {moveButtons(row, moving !== null).map((b) => (
          <Button key={b.position} size="small" disabled={b.disabled} busy={moving === b.position} onClick={() => onMove(b.position)}>
            <span className="pos">{b.position}</span> <RatingChip value={b.ovr} off={b.off} /> <span className="faint">{b.note}</span>
          </Button>
        ))}
      </div>
    </>
  );
}
