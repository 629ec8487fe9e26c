// The pitching staff tab: the rotation, the setup man and the closer with each arm's readiness, the
// bullpen and the readiness table; and the selected role's panel with its candidates.
import { Button } from "../../shared/widgets/Button";
import { PositionTag, RatingChip } from "../../shared/widgets/Chips";
import { type Column, DataTable } from "../../shared/widgets/DataTable";
import { PlayerLink } from "../../shared/widgets/Links";
import { Minibar, StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { inningsFromOuts, runsPerNine } from "../../shared/format/format";
import { PITCHER_RATINGS } from "../../shared/format/ratings";
import { assignReliever, assignStarter, clearRole, type Role } from "./card";
import { gameDay } from "./display";
import { Delta, type CardEdit } from "./parts";
import { fixedText, whip } from "../../shared/stats/derivedStats";
import type { PitchingRow } from "../../shared/api/statsAnswers";
import { availability, hasRole, readinessWord, roleText, ROTATION_DAYS, staffOvr } from "./pitching";
import type { Card, PitcherEntry } from "../../shared/api/lineupAnswers";

// A rotation place (0 to 3) or a late role.
export type RoleKey = number | Role;

function holder(card: Card, role: RoleKey): number | null {
  return typeof role === "number" ? (card.rotation[role] ?? null) : card[role];
}

function roleLabel(role: RoleKey): string {
  return typeof role === "number" ? `${ROTATION_DAYS[role]!.day} starter` : role === "setup" ? "Setup" : "Closer";
}

function line(stats: PitchingRow | null): string {
  if (!stats) return "";
  return `${inningsFromOuts(stats.outs)} IP · ${runsPerNine(stats.er, stats.outs)} ERA · ${stats.so} SO`;
}

function ReadinessCell({ pitcher }: { pitcher: PitcherEntry }) {
  const r = pitcher.readiness;
  return (
    <span className="lu-readiness">
      <Minibar percent={r.percent} tone={r.percent >= 100 ? "good" : r.relief_available ? undefined : "bad"} />
      <span className="num">{r.percent}%</span> <span className="faint">{readinessWord(r)}</span>
    </span>
  );
}

export function PitchingStaffTab({ view, card, selected, onSelect }: CardEdit & { selected: RoleKey; onSelect: (role: RoleKey) => void }) {
  const pitchers = new Map(view.pitchers.map((p) => [p.player_id, p]));
  const ovr = staffOvr(card, view.pitchers);
  const arm = (role: RoleKey, day: string) => {
    const id = holder(card, role);
    const p = id !== null ? pitchers.get(id) : undefined;
    const kind = typeof role === "number" ? "SP" : "RP";
    return (
      <button
        key={String(role)}
        type="button"
        className={`lu-arm${role === selected ? " selected" : ""}`}
        aria-pressed={role === selected}
        onClick={() => onSelect(role)}
      >
        <span className="day">{day}</span>
        <span className="name">{p ? p.name : "None"}</span>
        {p && (
          <>
            <ReadinessCell pitcher={p} />
            <span className="faint">{line(p.stats)}</span>
            <span className="ovr">
              {kind} <RatingChip value={kind === "SP" ? p.sp : p.rp} /> Sta <RatingChip value={p.stamina} />
            </span>
          </>
        )}
      </button>
    );
  };
  const pen = view.pitchers.filter((p) => !hasRole(card, p.player_id)).sort((a, b) => b.rp - a.rp || a.player_id - b.player_id);
  const penColumns: Column<PitcherEntry>[] = [
    { key: "pos", label: "Pos", width: 48, render: (p) => <PositionTag position={p.listed} /> },
    {
      key: "pitcher",
      label: "Pitcher",
      render: (p) => (
        <>
          <PlayerLink playerId={p.player_id}>{p.name}</PlayerLink> <span className="faint">{line(p.stats)}</span>
        </>
      ),
    },
    { key: "rp", label: "RP", title: "OVR in relief", width: 48, align: "right", render: (p) => <RatingChip value={p.rp} /> },
    { key: "sta", label: "Sta", width: 48, align: "right", render: (p) => <RatingChip value={p.stamina} /> },
  ];
  const asOf = gameDay(view.next_game_day ?? view.readiness_day);
  const readyColumns: Column<PitcherEntry>[] = [
    { key: "pitcher", label: "Pitcher", render: (p) => p.name },
    { key: "role", label: "Role", render: (p) => roleText(card, p.player_id) },
    {
      key: "ready",
      label: "Readiness",
      title: "Tired arms go shorter, with less stuff and control. Resting arms pitch only when needed.",
      render: (p) => <ReadinessCell pitcher={p} />,
    },
    { key: "p7", label: "7d pitches", title: "Pitches in the seven-day workload window", align: "right", render: (p) => p.readiness.pitches_7_days },
    {
      key: "start",
      label: "Start",
      title: "Expected availability as a starter, assuming no further pitching",
      render: (p) => availability(p.readiness.start_available, p.readiness.start_ready_in),
    },
    {
      key: "relief",
      label: "Relief",
      title: "Expected availability in relief, assuming no further pitching",
      render: (p) => availability(p.readiness.relief_available, p.readiness.relief_ready_in),
    },
    {
      key: "limit",
      label: "SP / RP limit",
      title: "Pitch limits at this readiness; a struggling pitcher may leave earlier",
      align: "right",
      render: (p) => `${p.start_limit} / ${p.relief_limit}`,
    },
  ];
  return (
    <div className="lineup-staff">
      <TileGrid columns={2}>
        <StatTile label="Rotation OVR" value={ovr.rotation} numeric rating={ovr.rotation} />
        <StatTile label="Bullpen OVR" value={ovr.bullpen} numeric rating={ovr.bullpen} />
      </TileGrid>
      <div className="lu-arms">
        <section aria-label="Weekend rotation">
          <h3>Weekend rotation</h3>
          {[0, 1, 2].map((i) => arm(i, ROTATION_DAYS[i]!.day))}
        </section>
        <section aria-label="Midweek">
          <h3>Midweek</h3>
          {arm(3, ROTATION_DAYS[3].day)}
        </section>
        <section aria-label="Late relief">
          <h3>Setup</h3>
          {arm("setup", "Seventh and eighth")}
          <h3>Closer</h3>
          {arm("closer", "Ninth inning")}
        </section>
      </div>
      <h3>
        Bullpen <span className="lu-count">{pen.length}</span>
      </h3>
      <DataTable label="Bullpen" rows={pen} columns={penColumns} rowKey={(p) => p.player_id} />
      <div className="lu-section-head">
        <h3>Pitching readiness</h3>
        <span className="faint">
          {view.next_game_day !== null ? "Next game" : "As of"} {asOf.weekday}, Week {asOf.week}
        </span>
      </div>
      <DataTable label="Pitching readiness" rows={view.pitchers} columns={readyColumns} rowKey={(p) => p.player_id} />
    </div>
  );
}

// The selected role's panel: its pitcher and the candidates for it.
export function RolePanel({ view, card, onChange, role }: CardEdit & { role: RoleKey }) {
  const pitchers = new Map(view.pitchers.map((p) => [p.player_id, p]));
  const id = holder(card, role);
  const p = id !== null ? pitchers.get(id) : undefined;
  const starter = typeof role === "number";
  const rating = (x: PitcherEntry) => (starter ? x.sp : x.rp);
  const candidates = view.pitchers
    .filter((x) => x.player_id !== id && (starter || !card.rotation.includes(x.player_id)))
    .sort((a, b) => rating(b) - rating(a) || a.player_id - b.player_id);
  const assign = (x: PitcherEntry) => onChange(starter ? assignStarter(card, role, x.player_id) : assignReliever(card, role, x.player_id));
  const lateRole = role === "setup" ? "Setup" : "Closer";
  const s = p?.stats;
  return (
    <section className="role-panel" aria-label="Role">
      <p className="eyebrow">{roleLabel(role)}</p>
      <h2>{p ? <PlayerLink playerId={p.player_id}>{p.name}</PlayerLink> : `No ${starter ? "starter" : lateRole.toLowerCase()}`}</h2>
      {p && (
        <>
          <p className="muted">Listed {p.listed}</p>
          <TileGrid columns={3}>
            <StatTile label="SP" value={p.sp} numeric rating={p.sp} />
            <StatTile label="RP" value={p.rp} numeric rating={p.rp} />
            <StatTile label="Stamina" value={p.stamina} numeric rating={p.stamina} />
          </TileGrid>
          <h3>Pitching ratings</h3>
          <TileGrid columns={3}>
            {PITCHER_RATINGS.map(([key, , long], i) => (
              <StatTile key={key} label={long} value={p.pitching[i]} numeric rating={p.pitching[i]} />
            ))}
          </TileGrid>
          <h3>Season stats</h3>
          {s ? (
            <TileGrid columns={3}>
              <StatTile label="IP" value={inningsFromOuts(s.outs)} numeric />
              <StatTile label="ERA" value={runsPerNine(s.er, s.outs)} numeric />
              <StatTile label="SO" value={s.so} numeric />
              <StatTile label="WHIP" value={fixedText(whip(s), 2)} numeric />
              <StatTile label="BB" value={s.bb} numeric />
              <StatTile label={"W\u2013L"} value={`${s.w}\u2013${s.l}`} numeric />
              <StatTile label="SV" value={s.sv} numeric />
              <StatTile label="G" value={s.g} numeric />
              <StatTile label="GS" value={s.gs} numeric />
            </TileGrid>
          ) : (
            <p className="faint">No games this season</p>
          )}
        </>
      )}
      <div className="lu-section-head">
        <h3>{starter ? "Starters" : "Relievers"}</h3>
        {!starter && p && (
          <Button size="small" variant="quiet" onClick={() => onChange(clearRole(card, role))}>
            No {lateRole}
          </Button>
        )}
      </div>
      <ul className="lu-pick-list">
        {candidates.map((x) => (
          <li key={x.player_id}>
            <button type="button" className="lu-pick" onClick={() => assign(x)}>
              <span className="who">
                {x.name}
                <span className="faint">
                  {" "}
                  {x.listed} · {hasRole(card, x.player_id) ? roleText(card, x.player_id) : "Bullpen"} · Sta {x.stamina} · {x.readiness.percent}%
                </span>
              </span>
              <RatingChip value={rating(x)} />
              <Delta value={p ? rating(x) - rating(p) : null} />
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}
