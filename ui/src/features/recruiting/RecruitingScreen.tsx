// The Recruiting screen, the recruiting phase's own screen: in the pitching weeks the board of the
// class with its filters, lists and the recruit panel, scouting, pitches and the staff's week; in
// week 5 Signing Day; in week 6 the signed class and the unsigned recruits.
import "./recruiting.css";
import { useEffect, useState } from "react";
import { api } from "../../shared/api/client";
import type { AutoWeekReport, PitchSessionView, RecruitDetail, RecruitRow, SigningReport, StaffPitchRow } from "../../shared/api/recruitingAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useGameActions, useGameState, useUserTeam, useVersion } from "../../shared/game/gameContext";
import { Button } from "../../shared/widgets/Button";
import { Segmented } from "../../shared/widgets/Segmented";
import { ErrorText, LoadError, Skeleton } from "../../shared/widgets/States";
import { Meter, StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { useStateFor } from "../../shared/widgets/useStateFor";
import { Screen } from "../frame/Screen";
import { useAutoPitch } from "./autoPitch";
import { BoardFilterBar, BoardTable, type Reveal } from "./BoardTable";
import { boardLists, capRows, inList, LIST_LABELS, orderRows, passesFilters, pitchingWeek, pitchMeter, staffWeekDone, type BoardList } from "./board";
import { useFilters } from "./filterStore";
import { pitchReceipt, type StartSnapshot } from "./pitch";
import { PitchDialog } from "./PitchDialog";
import { primerSeen } from "./primer";
import { RecruitPanel, type Receipt } from "./RecruitPanel";
import { SigningPrimer } from "./SigningPrimer";
import { SigningResults } from "./SigningResults";
import { SigningWave } from "./SigningWave";
import { WeekResults } from "./WeekResults";
import { useKept } from "./useKept";

type Dialog =
  | { kind: "pitch"; view: PitchSessionView; recruit: string; coach: StaffPitchRow; start: StartSnapshot }
  | { kind: "week"; report: AutoWeekReport }
  | { kind: "signing"; report: SigningReport }
  | { kind: "primer" };

interface Marks {
  receipts: Record<number, Receipt>;
  reveal: Reveal | null;
  favorites: Record<number, boolean>;
}

const NO_MARKS: Marks = { receipts: {}, reveal: null, favorites: {} };

// The snapshot a pitch starts from: the recruit's interest and the user's rank, and the other
// schools' interest lines.
function startSnapshot(row: RecruitRow, detail: RecruitDetail, programId: number | undefined): StartSnapshot {
  const lines = detail.mine ? [...detail.top, detail.mine] : detail.top;
  return {
    interest: row.interest,
    rank: row.rank,
    schools: lines.filter((s) => s.program_id !== programId).map((s) => ({ program_id: s.program_id, school: s.school, total: s.parts.total })),
  };
}

function typing(): boolean {
  const el = document.activeElement;
  return (
    el instanceof HTMLInputElement ||
    el instanceof HTMLTextAreaElement ||
    el instanceof HTMLSelectElement ||
    (el instanceof HTMLElement && el.isContentEditable)
  );
}

export function RecruitingScreen() {
  const version = useVersion();
  const actions = useGameActions();
  const { program } = useUserTeam();
  const game = useGameState();
  const board = useLoad(() => api().recruits(), [version]);
  const staff = useLoad(() => api().recruitingState(), [version]);
  const stage = `${game.recruiting_week}/${game.signing_wave}`;
  const boardRows = useKept(board.data, stage);
  const state = useKept(staff.data, stage);
  const filters = useFilters();
  const week = state?.week ?? 0;
  const [list, setList] = useStateFor<BoardList>(week, () => boardLists(week)[0]!);
  const [clicked, setClicked] = useState<number | null>(null);
  const [busy, setBusy] = useState<string | null>(null);
  // The primer opens by itself in week 1 until it was closed once.
  const openingWeek = game.recruiting_week;
  const [dialog, setDialog] = useState<Dialog | null>(() => (openingWeek === 1 && !primerSeen() ? { kind: "primer" } : null));
  const [marks, setMarks] = useState<Marks>(NO_MARKS);
  const [autoPitch, setAutoPitch] = useAutoPitch();
  const [failure, setFailure] = useState<unknown>(null);

  const rows = (boardRows ?? []).map((r) => (r.id in marks.favorites ? { ...r, favorite: marks.favorites[r.id]! } : r));
  const school = program?.school;
  const listed = orderRows(
    rows.filter((r) => inList(r, list, school) && passesFilters(r, filters, week)),
    week,
  );
  const { shown, count } = capRows(listed);
  const selected = (clicked !== null ? (week === 5 ? rows : shown).find((r) => r.id === clicked) : undefined) ?? shown[0];

  const run = async (name: string, work: () => Promise<void>) => {
    setBusy(name);
    setFailure(null);
    try {
      await work();
    } catch (error) {
      setFailure(error);
    } finally {
      setBusy(null);
    }
  };

  const favorite = (row: RecruitRow) => {
    const on = !row.favorite;
    setMarks((m) => ({ ...m, favorites: { ...m.favorites, [row.id]: on } }));
    api()
      .favoriteRecruit({ recruitId: row.id, on })
      .catch(() => {
        setMarks((m) => {
          const favorites = { ...m.favorites };
          delete favorites[row.id];
          return { ...m, favorites };
        });
        actions.bumpVersion();
      });
  };

  const scout = (row: RecruitRow) =>
    run("scout", async () => {
      if (!state) return;
      await api().scout({ recruitId: row.id });
      const receipt: Receipt = { kind: "scout", left: Math.max(0, state.scouts_max - state.scouts_used - 1), max: state.scouts_max };
      setMarks((m) => ({ ...m, reveal: { id: row.id, before: row.ovr }, receipts: { ...m.receipts, [row.id]: receipt } }));
      actions.bumpVersion();
    });

  const pitch = (row: RecruitRow, coach: StaffPitchRow, detail: RecruitDetail) =>
    run("pitch", async () => {
      const start = startSnapshot(row, detail, program?.id);
      const args = { recruitId: row.id, coachId: coach.coach_id };
      const view = autoPitch ? await api().pitchAuto(args) : await api().pitchStart(args);
      setDialog({ kind: "pitch", view, recruit: `${row.first_name} ${row.last_name}`, coach, start });
      if (view.status !== "open") actions.bumpVersion();
    });

  const play = (card: number | null) =>
    run("play", async () => {
      if (dialog?.kind !== "pitch") return;
      const view = await api().pitchPlay({ card });
      setDialog({ ...dialog, view });
      if (view.status !== "open") actions.bumpVersion();
    });

  const closePitch = () => {
    if (dialog?.kind !== "pitch" || dialog.view.status === "open") return;
    const { view, start, coach } = dialog;
    const left = Math.max(0, coach.max - coach.used - 1);
    const receipt: Receipt = { kind: "pitch", ...pitchReceipt(view, start, coach.name, left) };
    setMarks((m) => ({ ...m, receipts: { ...m.receipts, [view.recruit_id]: receipt } }));
    setDialog(null);
  };

  const finishWeek = () =>
    run("week", async () => {
      const report = await api().autoRecruitWeek();
      setDialog({ kind: "week", report });
      actions.bumpVersion();
    });

  const sign = (ids: number[]) =>
    run("sign", async () => {
      const answer = await api().signRecruits({ recruitIds: ids });
      setDialog({ kind: "signing", report: answer.report });
      actions.applyState(answer.game);
      actions.bumpVersion();
    });

  // "s" scouts the selected recruit (the panel takes "1" to "9").
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (dialog || busy || typing() || !selected || !state || !pitchingWeek(state.week) || selected.signed_with !== null) return;
      if (e.key === "s" && !selected.scouted && state.scouts_used < state.scouts_max) {
        e.preventDefault();
        void scout(selected);
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  });

  if (board.error || staff.error) {
    const failed = board.error ? board : staff;
    return (
      <Screen title="Recruiting">
        <LoadError error={failed.error} onRetry={failed.retry} />
      </Screen>
    );
  }
  if (!boardRows || !state) {
    return (
      <Screen title="Recruiting">
        <Skeleton />
      </Screen>
    );
  }

  const pitching = pitchingWeek(week);
  const pitches = pitchMeter(state);
  const lists = boardLists(week);
  const countOf = (l: BoardList) => rows.filter((r) => inList(r, l, school) && passesFilters(r, filters, week)).length;
  const tools = (
    <>
      {week >= 1 && week <= 5 && (
        <Button variant="quiet" title="How signing works" aria-label="How signing works" onClick={() => setDialog({ kind: "primer" })}>
          ?
        </Button>
      )}
      {pitching && (
        <Button disabled={busy !== null || staffWeekDone(state)} busy={busy === "week"} onClick={() => void finishWeek()}>
          CPU Finish Week
        </Button>
      )}
    </>
  );
  const panelActions = {
    busy: busy !== null,
    pitchOpen: dialog?.kind === "pitch" && dialog.view.status === "open",
    autoPitch,
    setAutoPitch,
    onFavorite: favorite,
    onScout: (row: RecruitRow) => void scout(row),
    onPitch: (row: RecruitRow, coach: StaffPitchRow, detail: RecruitDetail) => void pitch(row, coach, detail),
  };

  return (
    <Screen
      title={week === 5 ? "Signing Day" : "Recruiting"}
      tools={tools}
      detail={selected && <RecruitPanel row={selected} state={state} receipt={marks.receipts[selected.id]} actions={panelActions} />}
    >
      {pitching && (
        <TileGrid columns={4}>
          <Meter label="Pitches" value={pitches.used} max={pitches.max} />
          <Meter label="Scouting" value={state.scouts_used} max={state.scouts_max} />
          <StatTile label="Coverage" value={state.coverage} numeric sub="nearest recruits" />
          <StatTile label="Open spots" value={state.open_slots} numeric />
        </TileGrid>
      )}
      {week >= 6 && (
        <TileGrid columns={2}>
          <Meter label="Signed" value={state.signed} max={state.signed + state.open_slots} />
          <StatTile label="Spots left" value={state.open_slots} numeric />
        </TileGrid>
      )}
      {week === 5 && <SigningWave rows={rows} state={state} busy={busy !== null} onSelect={setClicked} onSign={(ids) => void sign(ids)} />}
      {failure !== null && <ErrorText error={failure} />}
      <div className="toolbar">
        <Segmented<BoardList>
          label="Recruits"
          value={list}
          onChange={setList}
          options={lists.map((l) => ({ value: l, label: LIST_LABELS[l], count: countOf(l) }))}
        />
        <span className="muted">{count}</span>
      </div>
      <BoardFilterBar week={week} />
      <BoardTable rows={shown} week={week} selected={selected?.id ?? null} reveal={marks.reveal} onSelect={setClicked} onFavorite={favorite} />
      {dialog?.kind === "pitch" && (
        <PitchDialog
          view={dialog.view}
          recruit={dialog.recruit}
          coach={dialog.coach.name}
          start={dialog.start}
          busy={busy !== null}
          onPlay={(card) => void play(card)}
          onClose={closePitch}
        />
      )}
      {dialog?.kind === "week" && <WeekResults report={dialog.report} onClose={() => setDialog(null)} />}
      {dialog?.kind === "signing" && <SigningResults report={dialog.report} board={rows} school={school ?? ""} onClose={() => setDialog(null)} />}
      {dialog?.kind === "primer" && <SigningPrimer week={week} onClose={() => setDialog(null)} />}
    </Screen>
  );
}
