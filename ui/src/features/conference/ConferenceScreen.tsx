// The Conference page: a conference's overview, standings, members, scoreboard, leaders, history
// and awards. A conference formed by realignment has no standings yet and shows its name alone.
import "./conference.css";
import { useState, type ReactNode } from "react";
import { api } from "../../shared/api/client";
import type { ProgramListEntry } from "../../shared/api/programAnswers";
import type { ConferenceRef, RecordsMeta } from "../../shared/api/leagueAnswers";
import type { StandingsConference } from "../../shared/api/standingsAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useGameActions, useGameState, useVersion } from "../../shared/game/gameContext";
import { useShellLinks } from "../../shared/game/shellLinks";
import { useShownPage } from "../../shared/game/shownPage";
import { oneDecimal, plural } from "../../shared/format/format";
import { weekShown } from "../../shared/season/phases";
import { Button } from "../../shared/widgets/Button";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { SearchInput } from "../../shared/widgets/Inputs";
import { SchoolLink } from "../../shared/widgets/Links";
import { Segmented } from "../../shared/widgets/Segmented";
import { Select, type SelectOption } from "../../shared/widgets/Select";
import { EmptyState, LoadError, Skeleton } from "../../shared/widgets/States";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { AwardsView } from "../awards/AwardsView";
import { Screen } from "../frame/Screen";
import { ConferenceHistoryBlock } from "../history/ConferenceHistoryBlock";
import { LeaderControls } from "../leaders/LeaderControls";
import { BoxScorePanel } from "../results/BoxScorePanel";
import { ScoreCard } from "../results/ScoreCard";
import { gameDays, shownGame } from "../results/scoreboard";
import { CompactStandings } from "../standings/CompactStandings";
import { averageOvr, averageRpi, findPrograms, nationalPicture, raceLine, rosterStrength, rpiPlace, top25Count } from "./conferencePage";

type ConferenceTab = "overview" | "standings" | "programs" | "scoreboard" | "leaders" | "history" | "awards";

const TABS: { value: ConferenceTab; label: string }[] = [
  { value: "overview", label: "Overview" },
  { value: "standings", label: "Standings" },
  { value: "programs", label: "Programs" },
  { value: "scoreboard", label: "Scoreboard" },
  { value: "leaders", label: "Leaders" },
  { value: "history", label: "History" },
  { value: "awards", label: "Awards" },
];

const NO_MEMBERS = <EmptyState title="No member programs this season" />;
const WEEKS: SelectOption<number>[] = Array.from({ length: 14 }, (_, i) => ({ value: i + 1, label: `Week ${i + 1}` }));

interface League {
  standings: StandingsConference[];
  programs: ProgramListEntry[];
  meta: RecordsMeta;
}

// The conference shown: its reference, its standings table (none for one not yet played in) and
// its member programs.
interface Shown {
  ref: ConferenceRef & { name: string };
  table: StandingsConference | null;
  members: ProgramListEntry[];
}

function shownConference(league: League, abbrev: string): Shown | null {
  const table = league.standings.find((t) => t.abbrev === abbrev) ?? null;
  const ref = league.meta.conferences.find((c) => c.abbrev === abbrev);
  if (!table && !ref) return null;
  const name = table?.name ?? ref?.name ?? abbrev;
  const ids = new Set(table?.rows.map((r) => r.program_id) ?? []);
  const members = league.programs.filter((p) => (table ? ids.has(p.id) : false));
  return { ref: { id: table?.conference_id ?? ref!.id, abbrev, name }, table, members };
}

function Overview({ shown, league, user, onTab }: { shown: Shown; league: League; user: number | null; onTab: (tab: ConferenceTab) => void }) {
  const table = shown.table!;
  const avg = averageRpi(table.rows);
  const place = rpiPlace(league.standings, shown.ref.abbrev);
  const ranked = table.rows.filter((r) => r.rpi_rank !== null).length;
  const ovr = averageOvr(shown.members);
  const picture = nationalPicture(table.rows);
  return (
    <div className="conference-overview">
      <TileGrid columns={4}>
        <StatTile label="Programs" value={shown.members.length} numeric sub={shown.ref.abbrev} />
        <StatTile
          label="Average RPI"
          value={avg === null ? "\u2014" : avg.toFixed(1)}
          numeric
          sub={place ? `${place.place} of ${place.of} conferences \u00b7 ${ranked} ranked teams` : "Available after games are played"}
        />
        <StatTile label="RPI Top 25" value={top25Count(table.rows)} numeric />
        <StatTile label="Average OVR" value={ovr === null ? "\u2014" : oneDecimal(ovr)} numeric />
      </TileGrid>
      <p className="conference-strip">
        {shown.members.map((m) => (
          <SchoolLink key={m.id} programId={m.id}>
            {m.school}
          </SchoolLink>
        ))}
      </p>
      <section aria-label="Conference race">
        <div className="toolbar">
          <h3>Conference race</h3>
          <Button size="small" variant="quiet" onClick={() => onTab("standings")}>
            Full standings
          </Button>
        </div>
        <p>{raceLine(table.rows)}</p>
        <CompactStandings table={table} userProgramId={user} />
      </section>
      <section aria-label="National picture">
        <h3>National picture</h3>
        {picture.length === 0 ? (
          <EmptyState title="No RPI rankings yet" />
        ) : (
          <ul className="conference-list">
            {picture.map((r) => (
              <li key={r.program_id}>
                <SchoolLink programId={r.program_id}>{r.school}</SchoolLink> <span className="faint">{`RPI ${r.rpi_rank} \u00b7 ${r.w}-${r.l}`}</span>
              </li>
            ))}
          </ul>
        )}
      </section>
      <section aria-label="Roster strength">
        <div className="toolbar">
          <h3>Roster strength</h3>
          <Button size="small" variant="quiet" onClick={() => onTab("programs")}>
            All programs
          </Button>
        </div>
        <ul className="conference-list">
          {rosterStrength(shown.members).map((m) => (
            <li key={m.id}>
              <SchoolLink programId={m.id}>{m.school}</SchoolLink> <span className="num">{m.team_ovr}</span>
            </li>
          ))}
        </ul>
      </section>
    </div>
  );
}

function ProgramsTab({ shown }: { shown: Shown }) {
  const [query, setQuery] = useState("");
  const rows = findPrograms(shown.members, query);
  const byId = new Map(shown.table?.rows.map((r) => [r.program_id, r]));
  const columns: Column<ProgramListEntry>[] = [
    {
      key: "program",
      label: "Program",
      clip: true,
      render: (p) => (
        <>
          <SchoolLink programId={p.id}>{p.school}</SchoolLink> <span className="faint">{p.nickname}</span>
        </>
      ),
    },
    { key: "location", label: "Location", hide: 1, render: (p) => [p.city, p.state].filter(Boolean).join(", ") },
    { key: "ovr", label: "OVR", title: "Mean roster overall rating", align: "right", sort: (p) => p.team_ovr, render: (p) => p.team_ovr },
    { key: "prestige", label: "Prestige", align: "right", sort: (p) => p.prestige, render: (p) => p.prestige },
    { key: "overall", label: "Overall", align: "right", render: (p) => `${byId.get(p.id)?.w ?? 0}-${byId.get(p.id)?.l ?? 0}` },
    { key: "conf", label: "Conf", title: "Conference record", align: "right", render: (p) => `${byId.get(p.id)?.conf_w ?? 0}-${byId.get(p.id)?.conf_l ?? 0}` },
    { key: "rpi", label: "RPI", align: "right", render: (p) => byId.get(p.id)?.rpi_rank ?? "\u2014" },
  ];
  return (
    <>
      <div className="toolbar">
        <SearchInput value={query} onChange={setQuery} placeholder="Find a program" />
        <span className="faint">{`${rows.length} programs`}</span>
      </div>
      {rows.length === 0 ? <EmptyState title="No matching programs" /> : <DataTable label="Programs" rows={rows} columns={columns} rowKey={(p) => p.id} />}
    </>
  );
}

// The page's frame around a tab's content and its side panel.
type Frame = (content: ReactNode, detail?: ReactNode) => ReactNode;

function ScoreboardTab({ shown, user, frame }: { shown: Shown; user: number | null; frame: Frame }) {
  const state = useGameState();
  const version = useVersion();
  const [week, setWeek] = useState(() => weekShown(state));
  const [day, setDay] = useState("");
  const [confOnly, setConfOnly] = useState(false);
  const [picked, setPicked] = useState<number | null>(null);
  const games = useLoad(() => api().nationalGames({ week }), [week, version]);
  if (games.error !== undefined) return frame(<LoadError error={games.error} onRetry={games.retry} label="Retry games" />);
  if (!games.data) return frame(<Skeleton />);
  const ids = new Set(shown.members.map((m) => m.id));
  const memberGames = games.data.filter((g) => ids.has(g.home_id) || ids.has(g.away_id));
  const inView = memberGames.filter((g) => (day === "" || g.weekday === day) && (!confOnly || g.conference));
  const box = shownGame(inView, picked, user);
  const detail =
    inView.length === 0 ? <EmptyState title="No games in view" /> : box ? <BoxScorePanel gameId={box.id} /> : <EmptyState title="No results in view" />;
  return frame(
    <>
      <div className="toolbar">
        <Select
          label="Week"
          value={week}
          options={WEEKS}
          onChange={(w) => {
            setWeek(w);
            setDay("");
            setPicked(null);
          }}
        />
        <Select
          label="Day"
          value={day}
          options={[{ value: "", label: "All days" }, ...gameDays(memberGames).map((d) => ({ value: d, label: d }))]}
          onChange={setDay}
        />
        <Segmented
          label="Games"
          value={confOnly ? "conference" : "all"}
          options={[
            { value: "all", label: "All member games" },
            { value: "conference", label: "Conference games" },
          ]}
          onChange={(v) => setConfOnly(v === "conference")}
        />
        <span className="faint">{plural(inView.length, "game", "games")}</span>
      </div>
      <div className="score-grid">
        {inView.map((g) => (
          <ScoreCard key={g.id} game={g} userProgramId={user} selected={g.id === box?.id} onSelect={() => setPicked(g.id)} />
        ))}
      </div>
    </>,
    detail,
  );
}

function LeadersTab({ meta, conferenceId, user }: { meta: RecordsMeta; conferenceId: number; user: number | null }) {
  const [mode, setMode] = useState<"leaderboards" | "records">("leaderboards");
  return (
    <>
      <div className="toolbar">
        <Segmented
          label="Conference leaders"
          value={mode}
          options={[
            { value: "leaderboards", label: "Season leaders" },
            { value: "records", label: "Record book" },
          ]}
          onChange={setMode}
        />
      </div>
      <LeaderControls
        key={mode}
        meta={meta}
        userProgram={user}
        userConference={conferenceId}
        mode={mode}
        fixedScope={{ kind: "conference", id: conferenceId }}
      />
    </>
  );
}

export function ConferenceScreen() {
  const page = useShownPage();
  const abbrev = page.conference ?? "";
  const tab = (TABS.some((t) => t.value === page.tab) ? page.tab : "overview") as ConferenceTab;
  const state = useGameState();
  const user = state.user_program_id;
  const version = useVersion();
  const { back, setTab } = useGameActions();
  const { openConference } = useShellLinks();
  const loaded = useLoad(
    () =>
      Promise.all([api().standings(), api().listPrograms(), api().recordsMeta()]).then(([standings, programs, meta]): League => ({
        standings,
        programs,
        meta,
      })),
    [version],
  );
  const league = loaded.data;
  const shown = league ? shownConference(league, abbrev) : null;

  const mine = league && user !== null ? league.standings.find((t) => t.rows.some((r) => r.program_id === user))?.abbrev : undefined;
  const options: SelectOption<string>[] = (league?.meta.conferences ?? []).map((c) => ({
    value: c.abbrev,
    label: league?.standings.find((t) => t.abbrev === c.abbrev)?.name ?? c.name ?? c.abbrev,
    sub: c.abbrev === mine ? "Yours" : undefined,
  }));
  const frame: Frame = (content, detail) => (
    <Screen
      title={shown?.ref.name ?? abbrev}
      eyebrow="Conference"
      tools={
        <>
          {options.length > 0 && <Select label="Conference" value={abbrev} options={options} onChange={(a) => a !== abbrev && openConference(a)} />}
          <Button onClick={back}>Back</Button>
        </>
      }
      detail={detail}
    >
      <div className="toolbar">
        <Segmented label="Conference view" value={tab} options={TABS} onChange={setTab} />
      </div>
      {content}
    </Screen>
  );

  let body;
  if (loaded.error !== undefined) body = <LoadError error={loaded.error} onRetry={loaded.retry} label="Retry conference" />;
  else if (!league) body = <Skeleton />;
  else if (!shown) body = <EmptyState title="Conference unavailable" />;
  else {
    const empty = !shown.table || shown.members.length === 0;
    if ((tab === "overview" || tab === "standings" || tab === "programs") && empty) body = NO_MEMBERS;
    else if (tab === "overview") body = <Overview shown={shown} league={league} user={user} onTab={setTab} />;
    else if (tab === "standings") body = <CompactStandings table={shown.table!} userProgramId={user} />;
    else if (tab === "programs") body = <ProgramsTab shown={shown} />;
    else if (tab === "scoreboard") return <ScoreboardTab shown={shown} user={user} frame={frame} />;
    else if (tab === "leaders") body = <LeadersTab meta={league.meta} conferenceId={shown.ref.id} user={user} />;
    else if (tab === "history") body = <ConferenceHistoryBlock conferenceId={shown.ref.id} tiles />;
    else body = <AwardsView fixedConference={shown.ref.id} />;
  }

  return frame(body);
}
