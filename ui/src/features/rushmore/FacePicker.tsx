// The face picker: every finished career of the user's school that is not on its mountain, found by
// name, each with a "Carve" button that puts him in the chosen place.
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { RushmoreFace } from "../../shared/api/awardsAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { Button } from "../../shared/widgets/Button";
import { PositionTag } from "../../shared/widgets/Chips";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { SearchInput } from "../../shared/widgets/Inputs";
import { Modal } from "../../shared/widgets/Modal";
import { EmptyState, ErrorText, LoadError, Skeleton } from "../../shared/widgets/States";
import { legacy, PICKER_LEGACY_TIP, pickable, summaryLine, yearsText } from "./rushmoreText";

export function FacePicker({
  replacing,
  faces,
  onClose,
  onCarved,
}: {
  replacing: RushmoreFace | null;
  faces: readonly RushmoreFace[];
  onClose: () => void;
  onCarved: () => void;
}) {
  const candidates = useLoad(() => api().rushmoreCandidates(), []);
  const [query, setQuery] = useState("");
  const [carving, setCarving] = useState<number | null>(null);
  const [error, setError] = useState<unknown>(null);

  const carve = (playerId: number) => {
    setCarving(playerId);
    setError(null);
    api()
      .rushmorePick({ playerId, replaceId: replacing?.player_id ?? null })
      .then(
        () => onCarved(),
        (e: unknown) => {
          setError(e);
          setCarving(null);
        },
      );
  };

  const columns: Column<RushmoreFace>[] = [
    {
      key: "player",
      label: "Player",
      clip: true,
      sort: (r) => r.name,
      render: (r) => (
        <span className="clip-lines">
          <strong>{r.name}</strong>
          <span className="muted">{summaryLine(r)}</span>
        </span>
      ),
    },
    { key: "pos", label: "Pos", render: (r) => <PositionTag position={r.position} /> },
    { key: "years", label: "Years", sort: (r) => r.first, render: (r) => yearsText(r.first, r.last) },
    { key: "war", label: "WAR", align: "right", sort: (r) => r.war, render: (r) => <span className="num">{r.war.toFixed(1)}</span> },
    {
      key: "legacy",
      label: "Legacy",
      title: PICKER_LEGACY_TIP,
      align: "right",
      sort: (r) => r.score,
      render: (r) => <span className="num">{legacy(r.score)}</span>,
    },
    {
      key: "carve",
      label: "",
      align: "right",
      render: (r) => (
        <Button variant="primary" size="small" busy={carving === r.player_id} disabled={carving !== null} onClick={() => carve(r.player_id)}>
          Carve
        </Button>
      ),
    },
  ];

  const list = candidates.data ? pickable(candidates.data, faces, query) : [];
  return (
    <Modal label="Pick a face" onClose={onClose} className="face-picker">
      <h2>{replacing ? `Replace ${replacing.name}` : "Pick a Face"}</h2>
      <div className="toolbar">
        <SearchInput value={query} onChange={setQuery} placeholder="Player" />
        {candidates.data && <span className="muted">{list.length} eligible</span>}
      </div>
      <ErrorText error={error} />
      {candidates.error !== undefined ? (
        <LoadError error={candidates.error} onRetry={candidates.retry} />
      ) : !candidates.data ? (
        <Skeleton rows={6} />
      ) : list.length === 0 ? (
        <EmptyState title="No finished careers here yet" />
      ) : (
        <DataTable rows={list} columns={columns} rowKey={(r) => r.player_id} label="Candidates" />
      )}
    </Modal>
  );
}
