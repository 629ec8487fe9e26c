// The Season Preview, the preseason's own screen: the poll and the outlook, the mandate, the
// projection with its odds and win curve, the units, the opening-day lineup and staff, who left and
// who arrived, the conference outlook and the schedule with the chance in each game.
import "../career/career.css";
import "./preview.css";
import type { ReactNode } from "react";
import { api } from "../../shared/api/client";
import { useLoad } from "../../shared/api/useLoad";
import type { ConferenceOutlookRow, PreviewSeries, PreviewSlot, SeasonPreview } from "../../shared/api/previewAnswers";
import { oneDecimal, ordinal } from "../../shared/format/format";
import { useGameActions, useGameState, useVersion } from "../../shared/game/gameContext";
import { DEFAULT_RULES } from "../../shared/season/leagueRules";
import { rewrite } from "../../shared/season/naming";
import { Button } from "../../shared/widgets/Button";
import { PositionTag, RatingChip, Stars } from "../../shared/widgets/Chips";
import { type Column, DataTable } from "../../shared/widgets/DataTable";
import { ConferenceLink, PlayerLink, SchoolLink } from "../../shared/widgets/Links";
import { LoadError, Skeleton } from "../../shared/widgets/States";
import { Minibar, StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { MandateCard } from "../career/MandateCard";
import { Screen } from "../frame/Screen";
import {
  bettingLine,
  expectedWinsText,
  lastSeasonTile,
  lineTone,
  nationalText,
  oddsEntries,
  pollText,
  record,
  rosterFoot,
  seriesDays,
  unitChange,
  winCurve,
} from "./preview";
import { WinCurveChart } from "./WinCurveChart";

const LIST_LIMIT = 6;

function Line({ p }: { p: number }) {
  const line = bettingLine(p);
  return <span className={["num", "sp-line", lineTone(line)].filter(Boolean).join(" ")}>{line}</span>;
}

function Card({ title, tools, children, foot }: { title: ReactNode; tools?: ReactNode; children: ReactNode; foot?: ReactNode }) {
  return (
    <section className="sp-card" aria-label={typeof title === "string" ? title : undefined}>
      <header>
        <h2>{title}</h2>
        {tools}
      </header>
      {children}
      {foot && <footer className="muted">{foot}</footer>}
    </section>
  );
}

function Hero({ preview }: { preview: SeasonPreview }) {
  return (
    <section className="preview-hero" aria-label="Outlook">
      <div className="poll">
        <span className="label">Preseason poll</span>
        <strong className="num">{pollText(preview.poll_rank)}</strong>
      </div>
      <div>
        <p className="picked">
          Picked {ordinal(preview.conf_poll_rank)} of {preview.conf_size} in the{" "}
          <ConferenceLink conference={preview.conference}>{preview.conference}</ConferenceLink>
        </p>
        {preview.outlook.map((paragraph, i) => (
          <p key={i}>{paragraph}</p>
        ))}
      </div>
    </section>
  );
}

function Tiles({ preview }: { preview: SeasonPreview }) {
  const p = preview.projection;
  const last = lastSeasonTile(preview);
  return (
    <TileGrid columns={4}>
      <StatTile label="Projected" value={record(p.wins, p.losses)} numeric sub={`${record(p.conf_wins, p.conf_losses)} in conference`} />
      <StatTile label="Power" value={preview.power.toFixed(1)} numeric rating={preview.power} sub={nationalText(preview.power_rank)} />
      <StatTile label="Last season" value={last.value} numeric sub={last.sub} />
      <StatTile label="Schedule" value={ordinal(preview.sos_rank)} numeric sub={`${preview.home_games} home \u00b7 ${preview.away_games} away`} />
    </TileGrid>
  );
}

function Odds({ preview }: { preview: SeasonPreview }) {
  const version = useVersion();
  const rules = useLoad(() => api().leagueRules(), [version]).data ?? DEFAULT_RULES;
  return (
    <Card title="Odds">
      <dl className="odds-lines">
        {oddsEntries(preview.projection, rules).map((e) => (
          <div key={e.label} title={e.tip}>
            <dt>{e.label}</dt>
            <dd>
              <Line p={e.p} />
            </dd>
          </div>
        ))}
      </dl>
    </Card>
  );
}

function Units({ preview }: { preview: SeasonPreview }) {
  return (
    <Card title="Units">
      <ul className="units">
        {preview.units.map((u) => (
          <li key={u.label}>
            <span className="label">{u.label}</span>
            <RatingChip value={u.value} />
            <span>{nationalText(u.national)}</span>
            <span>
              {ordinal(u.conference)} in <ConferenceLink conference={preview.conference}>{preview.conference}</ConferenceLink>
            </span>
            {unitChange(u.value, u.last) && <span className="muted">{unitChange(u.value, u.last)}</span>}
          </li>
        ))}
      </ul>
    </Card>
  );
}

function SlotList({ title, slots }: { title: string; slots: readonly PreviewSlot[] }) {
  const { goTo } = useGameActions();
  return (
    <Card
      title={title}
      tools={
        <Button size="small" variant="quiet" onClick={() => goTo("lineup")}>
          Edit
        </Button>
      }
    >
      <ul className="slots">
        {slots.map(({ slot, player }) => (
          <li key={slot}>
            <span className="slot">{slot}</span>
            <PositionTag position={player.position} />
            <PlayerLink playerId={player.id}>{player.name}</PlayerLink>
            <span className="muted">{player.class}</span>
            <span className="muted line-text">{player.line}</span>
            <RatingChip value={player.ovr} />
          </li>
        ))}
      </ul>
    </Card>
  );
}

function Comings({ preview }: { preview: SeasonPreview }) {
  return (
    <div className="preview-grid three" data-testid="comings">
      <Card title={`Departures (${preview.departures.length})`}>
        {preview.departures.length === 0 ? (
          <p className="muted">No one from last season&apos;s roster left.</p>
        ) : (
          <ul className="people">
            {preview.departures.slice(0, LIST_LIMIT).map((d) => (
              <li key={d.id}>
                <PositionTag position={d.position} />
                <PlayerLink playerId={d.id}>{d.name}</PlayerLink>
                <span className="muted">{d.class}</span>
                <span className="num" title={d.line}>
                  {oneDecimal(d.war ?? 0)} WAR
                </span>
                <RatingChip value={d.ovr} />
              </li>
            ))}
          </ul>
        )}
      </Card>
      <Card title={`Newcomers (${preview.newcomers.length})`}>
        {preview.newcomers.length === 0 ? (
          <p className="muted">No freshmen</p>
        ) : (
          <ul className="people">
            {preview.newcomers.slice(0, LIST_LIMIT).map((n) => (
              <li key={n.id}>
                <PositionTag position={n.position} />
                <PlayerLink playerId={n.id}>{n.name}</PlayerLink>
                {n.stars === null ? <span className="muted">Walk-on</span> : <Stars n={n.stars} />}
                <RatingChip value={n.ovr} />
              </li>
            ))}
          </ul>
        )}
      </Card>
      <Card title="Offseason risers" foot={rosterFoot(preview)}>
        {preview.breakouts.length === 0 ? (
          <p className="muted">No gains recorded</p>
        ) : (
          <ul className="people">
            {preview.breakouts.map((b) => (
              <li key={b.id}>
                <PositionTag position={b.position} />
                <PlayerLink playerId={b.id}>{b.name}</PlayerLink>
                <span className="num">
                  {b.before} → <span className="good">+{b.after - b.before}</span>
                </span>
                <RatingChip value={b.after} />
              </li>
            ))}
          </ul>
        )}
      </Card>
    </div>
  );
}

function conferenceColumns(rows: readonly ConferenceOutlookRow[]): Column<ConferenceOutlookRow>[] {
  return [
    { key: "place", label: "#", width: 32, align: "right", render: (r) => <span className="num">{rows.indexOf(r) + 1}</span> },
    {
      key: "team",
      label: "Team",
      clip: true,
      render: (r) => (
        <span className="name-line">
          {r.poll_rank !== null && <span className="rank-badge num">{r.poll_rank}</span>}
          <SchoolLink programId={r.program_id}>{r.school}</SchoolLink>
        </span>
      ),
    },
    { key: "power", label: "Pwr", title: "Power: projected team strength", align: "right", render: (r) => <span className="num">{r.power.toFixed(1)}</span> },
    {
      key: "conf",
      label: "Conf",
      title: "Projected conference record",
      align: "right",
      render: (r) => <span className="num">{record(r.conf_wins, r.conf_losses)}</span>,
    },
    {
      key: "overall",
      label: "Overall",
      title: "Projected overall record",
      align: "right",
      render: (r) => <span className="num">{record(r.wins, r.losses)}</span>,
    },
    { key: "title", label: "Title", title: "Won or shared the regular-season title", align: "right", render: (r) => <Line p={r.conf_title} /> },
    { key: "ncaa", label: rewrite("NCAA"), title: rewrite("Made the NCAA field"), align: "right", render: (r) => <Line p={r.field} /> },
  ];
}

function ConferenceOutlook({ preview, programId }: { preview: SeasonPreview; programId: number | null }) {
  const rows = preview.conference_table;
  const columns = conferenceColumns(rows);
  return (
    <Card title={`${preview.conference} outlook`} tools={<ConferenceLink conference={preview.conference}>Conference page</ConferenceLink>}>
      <DataTable
        label="Conference outlook"
        rows={rows}
        columns={columns}
        rowKey={(r) => r.program_id}
        rowClass={(r) => (r.program_id === programId ? "mine" : undefined)}
      />
    </Card>
  );
}

const SCHEDULE_COLUMNS: Column<PreviewSeries>[] = [
  // The answer counts weeks from 0; the screens count them from 1.
  { key: "week", label: "Wk", width: 36, align: "right", render: (s) => <span className="num">{s.week + 1}</span> },
  { key: "days", label: "Days", width: 76, render: (s) => seriesDays(s.days) },
  {
    key: "opponent",
    label: "Opponent",
    clip: true,
    render: (s) => (
      <span className="name-line">
        <span className="muted">{s.home ? "vs" : "at"}</span>
        {s.poll_rank !== null && <span className="rank-badge num">{s.poll_rank}</span>}
        <SchoolLink programId={s.opponent_id}>{s.opponent}</SchoolLink>
        {s.conference && <span className="chip">Conf</span>}
      </span>
    ),
  },
  { key: "power", label: "Pwr", title: "Opponent's power", align: "right", render: (s) => <span className="num">{s.power.toFixed(1)}</span> },
  {
    key: "chance",
    label: "Win chance",
    title: "Your chance in each game",
    render: (s) => (
      <span className="odds-cell">
        <Minibar percent={s.win_prob * 100} />
        <span className="num">{Math.round(s.win_prob * 100)}%</span>
      </span>
    ),
  },
  {
    key: "exp",
    label: "Exp W",
    title: "Expected wins in the series",
    width: 76,
    align: "right",
    render: (s) => <span className="num">{expectedWinsText(s)}</span>,
  },
];

function Schedule({ preview }: { preview: SeasonPreview }) {
  return (
    <Card title="Schedule" tools={<span className="muted">{preview.ranked_series} vs ranked teams</span>}>
      {preview.schedule.length === 0 ? (
        <p className="muted">No schedule</p>
      ) : (
        <DataTable
          label="Preview schedule"
          rows={preview.schedule}
          columns={SCHEDULE_COLUMNS}
          rowKey={(s) => `${s.week}-${s.opponent_id}-${s.days.join("")}-${s.home}`}
        />
      )}
    </Card>
  );
}

function PreviewBody({ preview, programId }: { preview: SeasonPreview; programId: number | null }) {
  const version = useVersion();
  const mandate = useLoad(() => api().mandate(), [version]).data;
  const curve = winCurve(preview.projection, preview.last ? preview.last.w : null);
  return (
    <div className="preview">
      <Hero preview={preview} />
      {mandate && <MandateCard mandate={mandate} />}
      <Tiles preview={preview} />
      <div className="preview-grid two">
        <Odds preview={preview} />
        <Card title="Win total">
          <WinCurveChart curve={curve} />
        </Card>
      </div>
      <Units preview={preview} />
      <div className="preview-grid two">
        <SlotList title="Opening Day lineup" slots={preview.lineup} />
        <SlotList title="Pitching staff" slots={preview.staff} />
      </div>
      <Comings preview={preview} />
      <ConferenceOutlook preview={preview} programId={programId} />
      <Schedule preview={preview} />
    </div>
  );
}

export function PreviewScreen() {
  const version = useVersion();
  const programId = useGameState().user_program_id;
  const load = useLoad(() => api().seasonPreview(), [version]);
  return (
    <Screen title="Season Preview">
      {load.error !== undefined ? (
        <LoadError error={load.error} onRetry={load.retry} />
      ) : load.data ? (
        <PreviewBody preview={load.data} programId={programId} />
      ) : (
        <Skeleton />
      )}
    </Screen>
  );
}
