// The Lineup screen: the user's lineup card edited on a working copy in three tabs (batting order,
// depth chart, pitching staff) and stored only by "Save Lineup".
import "./lineup.css";
import { api } from "../../shared/api/client";
import { useEffect, useState } from "react";
import { Button, ConfirmButton } from "../../shared/widgets/Button";
import { Segmented } from "../../shared/widgets/Segmented";
import { ErrorText, LoadError, Skeleton } from "../../shared/widgets/States";
import { useLoad } from "../../shared/api/useLoad";
import { useGameActions, useVersion } from "../../shared/game/gameContext";
import { Screen } from "../frame/Screen";
import { BattingOrderTab, SlotPanel } from "./BattingOrderTab";
import { isDirty, takeDepth, takeOrder, takePitching } from "./card";
import { DepthChartTab, PositionPanel } from "./DepthChartTab";
import { PitchingStaffTab, RolePanel, type RoleKey } from "./PitchingStaffTab";
import type { Card, LineupView } from "../../shared/api/lineupAnswers";

export type LineupTab = "order" | "depth" | "staff";

const STAFF_BUTTONS: Record<LineupTab, { label: string; title: string }> = {
  order: { label: "CPU Build Batting Order", title: "Staff sets the batting order, positions, and depth chart" },
  depth: { label: "CPU Build Depth Chart", title: "Staff sets the backups and rest lines for this lineup" },
  staff: { label: "CPU Build Pitching Staff", title: "Staff sets the rotation and late relief" },
};

// The lineup card: the view last answered, the working copy the user edits (restarted from every
// view that arrives), and the save, restore and staff-build steps with their state.
function useLineupCard() {
  const version = useVersion();
  const actions = useGameActions();
  const loaded = useLoad(() => api().lineup(), [version]);
  const [answered, setAnswered] = useState<LineupView | null>(null);
  const [working, setWorking] = useState<Card | null>(null);
  const [busy, setBusy] = useState<"save" | "staff" | "reset" | null>(null);
  const [error, setError] = useState<unknown>(null);

  // The working copy starts from every view that arrives.
  useEffect(() => {
    if (loaded.data) setWorking(loaded.data.card);
  }, [loaded.data]);

  const replace = (next: LineupView) => {
    setAnswered(next);
    setWorking(next.card);
    actions.bumpVersion();
  };

  const run = (kind: "save" | "staff" | "reset", work: () => Promise<void>) => {
    setBusy(kind);
    setError(null);
    work()
      .catch((e: unknown) => setError(e ?? "failed"))
      .finally(() => setBusy(null));
  };

  const save = (card: Card) =>
    run("save", async () => {
      replace(await api().saveLineup({ card }));
      actions.toast({ title: "Lineup saved", tone: "good" });
    });

  const restore = () =>
    run("reset", async () => {
      replace(await api().resetLineup());
      actions.toast({ title: "Staff lineup restored", tone: "good" });
    });

  const staffBuild = (tab: LineupTab, card: Card) =>
    run("staff", async () => {
      if (tab === "depth") {
        const depth = await api().autoDepth({ order: card.order });
        setWorking((w) => (w ? takeDepth(w, depth) : w));
      } else {
        const fresh = await api().lineup();
        setWorking((w) => (w ? (tab === "order" ? takeOrder(w, fresh.auto) : takePitching(w, fresh.auto)) : w));
      }
    });

  return { loaded, view: loaded.data ?? answered, working, setWorking, busy, error, save, restore, staffBuild };
}

export function LineupScreen() {
  const { loaded, view, working, setWorking, busy, error, save, restore, staffBuild: build } = useLineupCard();
  const [tab, setTab] = useState<LineupTab>("order");
  const [slot, setSlot] = useState<number | null>(null);
  const [position, setPosition] = useState("C");
  const [role, setRole] = useState<RoleKey>(0);

  // The staff's depth chart for the working order, while the depth chart is shown.
  const orderKey = working ? JSON.stringify(working.order) : "";
  const suggestion = useLoad(() => (tab === "depth" && working ? api().autoDepth({ order: working.order }) : Promise.resolve(null)), [tab, orderKey]);
  const staffSuggestion = suggestion.data ?? null;
  const staffBuild = (card: Card) => build(tab, card);

  let body;
  let detail = null;
  if (!view && loaded.error) body = <LoadError error={loaded.error} onRetry={loaded.retry} />;
  else if (!view || !working) body = <Skeleton />;
  else {
    const dirty = isDirty(working, view.card);
    const staff = STAFF_BUTTONS[tab];
    const state = dirty ? "Unsaved changes" : view.custom ? "Your lineup" : "Staff lineup";
    const edit = { view, card: working, dirty, onChange: setWorking };
    body = (
      <>
        <div className={`lineup-bar${dirty ? " dirty" : ""}`} role="group" aria-label="Lineup card state">
          <span className="state" data-testid="lineup-state">
            {state}
          </span>
          <ErrorText error={error} />
          <span className="actions">
            <Button size="small" title={staff.title} disabled={busy !== null} busy={busy === "staff"} onClick={() => staffBuild(working)}>
              {staff.label}
            </Button>
            {view.custom && (
              <ConfirmButton
                size="small"
                variant="quiet"
                title="Throw your card away and play with the staff's"
                confirm="Discard Your Card"
                confirmVariant="danger"
                disabled={busy !== null}
                busy={busy === "reset"}
                onConfirm={restore}
              >
                Restore Staff Card
              </ConfirmButton>
            )}
            {dirty && (
              <Button size="small" variant="quiet" disabled={busy !== null} onClick={() => setWorking(view.card)}>
                Undo
              </Button>
            )}
            <Button variant="primary" disabled={!dirty || busy !== null} busy={busy === "save"} onClick={() => save(working)}>
              Save Lineup
            </Button>
          </span>
        </div>
        {tab === "order" && <BattingOrderTab {...edit} selected={slot} onSelect={setSlot} />}
        {tab === "depth" && <DepthChartTab {...edit} staff={staffSuggestion} selected={position} onSelect={setPosition} />}
        {tab === "staff" && <PitchingStaffTab {...edit} selected={role} onSelect={setRole} />}
      </>
    );
    if (tab === "order" && slot !== null && working.order[slot]) detail = <SlotPanel {...edit} slot={slot} />;
    if (tab === "depth") detail = <PositionPanel {...edit} staff={staffSuggestion} position={position} />;
    if (tab === "staff") detail = <RolePanel {...edit} role={role} />;
  }

  return (
    <Screen title="Lineup" detail={detail}>
      <div className="toolbar">
        <Segmented<LineupTab>
          label="Lineup card"
          value={tab}
          onChange={setTab}
          options={[
            { value: "order", label: "Batting Order" },
            { value: "depth", label: "Depth Chart" },
            { value: "staff", label: "Pitching Staff" },
          ]}
        />
      </div>
      {body}
    </Screen>
  );
}
