// The staff: payroll and what the staff gives each week, the user's coaches with Release, and the
// market of free coaches with Hire.
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { BudgetView, StaffMember } from "../../shared/api/budgetAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useVersion } from "../../shared/game/gameContext";
import { money } from "../../shared/format/format";
import { Button, ConfirmButton } from "../../shared/widgets/Button";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { Segmented } from "../../shared/widgets/Segmented";
import { LoadError, Skeleton } from "../../shared/widgets/States";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { devChangeText, MOST_ASSISTANTS, staffCapacity } from "./budget";

// The market lists this many free coaches.
export const MARKET_SIZE = 60;

export interface StaffActions {
  editable: boolean;
  busy: string | null;
  onHire: (coach: StaffMember) => void;
  onRelease: (coach: StaffMember) => void;
}

function columns(devTitle: string, action?: Column<StaffMember>): Column<StaffMember>[] {
  const list: Column<StaffMember>[] = [
    {
      key: "name",
      label: "Coach",
      clip: true,
      sort: (m) => m.name,
      render: (m) => (
        <span className="clip-lines">
          <span>{m.name}</span>
          <span className="faint">{m.role === "head" ? "Head coach" : "Assistant"}</span>
        </span>
      ),
    },
    { key: "rec", label: "Rec", align: "right", sort: (m) => m.recruiting, render: (m) => <span className="num">{m.recruiting}</span> },
    { key: "sco", label: "Sco", align: "right", sort: (m) => m.scouting, render: (m) => <span className="num">{m.scouting}</span> },
    { key: "dev", label: "Dev", align: "right", sort: (m) => m.development, render: (m) => <span className="num">{m.development}</span> },
    {
      key: "pitches",
      label: "Pitches",
      title: "Pitches a week",
      align: "right",
      sort: (m) => m.pitches,
      render: (m) => <span className="num">{m.pitches}</span>,
    },
    {
      key: "scouts",
      label: "Scouts",
      title: "Scoutings a week",
      align: "right",
      sort: (m) => m.scouts,
      render: (m) => <span className="num">{m.scouts}</span>,
    },
    {
      key: "picks",
      label: "Picks",
      title: "Preseason training picks",
      align: "right",
      sort: (m) => m.picks,
      render: (m) => <span className="num">{m.picks}</span>,
    },
    {
      key: "devChange",
      label: "Staff Dev",
      title: devTitle,
      align: "right",
      sort: (m) => m.dev_change,
      render: (m) => <span className={`num${m.dev_change > 0 ? " good" : m.dev_change < 0 ? " bad" : ""}`}>{devChangeText(m.dev_change)}</span>,
    },
    { key: "salary", label: "Salary", align: "right", sort: (m) => m.salary, render: (m) => <span className="num">{money(m.salary)}</span> },
  ];
  return action ? [...list, action] : list;
}

function Market({ full, actions }: { full: boolean; actions: StaffActions }) {
  // Read when shown, and again after every change of the save (a hire or a release).
  const version = useVersion();
  const loaded = useLoad(() => api().coachMarket(), [version]);
  if (loaded.error) return <LoadError error={loaded.error} onRetry={loaded.retry} />;
  if (!loaded.data) return <Skeleton rows={6} />;
  const best = [...loaded.data].sort((a, b) => b.recruiting - a.recruiting || a.id - b.id).slice(0, MARKET_SIZE);
  const hire: Column<StaffMember> | undefined = actions.editable
    ? {
        key: "hire",
        label: "",
        render: (m) => (
          <Button
            size="small"
            disabled={full || actions.busy !== null}
            busy={actions.busy === `hire:${m.id}`}
            title={full ? "Staff full" : undefined}
            onClick={() => actions.onHire(m)}
          >
            {full ? "Staff full" : "Hire"}
          </Button>
        ),
      }
    : undefined;
  return <DataTable rows={best} columns={columns("Staff development rating if hired", hire)} rowKey={(m) => m.id} label="Market" />;
}

export function Staff({ view, actions }: { view: BudgetView; actions: StaffActions }) {
  const [tab, setTab] = useState<"staff" | "market">("staff");
  const staff = view.staff;
  const c = staffCapacity(staff, view);
  const open = MOST_ASSISTANTS - c.assistants;
  const release: Column<StaffMember> | undefined = actions.editable
    ? {
        key: "release",
        label: "",
        render: (m) =>
          m.role === "assistant" ? (
            <ConfirmButton
              size="small"
              variant="quiet"
              confirm={`Release ${m.name}`}
              confirmVariant="danger"
              disabled={actions.busy !== null}
              busy={actions.busy === `release:${m.id}`}
              onConfirm={() => actions.onRelease(m)}
            >
              Release
            </ConfirmButton>
          ) : null,
      }
    : undefined;
  return (
    <section aria-label="Staff">
      <div className="spread">
        <h2>Staff</h2>
        <Segmented
          label="Staff view"
          value={tab}
          options={[
            { value: "staff", label: "Your staff", count: staff.length },
            { value: "market", label: "Market" },
          ]}
          onChange={setTab}
        />
      </div>
      <TileGrid columns={5}>
        <StatTile label="Payroll" value={money(c.payroll)} numeric sub={`${c.assistants} of ${MOST_ASSISTANTS} assistants`} />
        <StatTile label="Development" value={view.staff_development} numeric rating={view.staff_development} />
        <StatTile label="Pitches a week" value={c.pitches} numeric sub={view.bonus_pitches > 0 ? `${view.bonus_pitches} from budget` : undefined} />
        <StatTile label="Scouting a week" value={c.scouts} numeric sub={view.bonus_scouts > 0 ? `${view.bonus_scouts} from budget` : undefined} />
        <StatTile label="Training picks" value={c.picks} numeric sub="Each preseason" />
      </TileGrid>
      {tab === "staff" ? (
        <>
          <DataTable rows={staff} columns={columns("Staff development rating if released", release)} rowKey={(m) => m.id} label="Your staff" />
          {open > 0 && (
            <p className="muted">
              {open} open {open === 1 ? "spot" : "spots"}{" "}
              <Button size="small" variant="quiet" onClick={() => setTab("market")}>
                Market
              </Button>
            </p>
          )}
        </>
      ) : (
        <Market full={open <= 0} actions={actions} />
      )}
    </section>
  );
}
