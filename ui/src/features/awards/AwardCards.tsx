// The cards of the award screens: a pick on a team, a team, the winner of a single award, and the
// ceremony's player and coach cards.
import type { ReactNode } from "react";
import type { AwardEntry, AwardKind, CoachAwardEntry } from "../../shared/api/awardsAnswers";
import { Portrait } from "../../shared/portrait/Portrait";
import { classYear } from "../../shared/portrait/traits";
import { PositionTag } from "../../shared/widgets/Chips";
import { PlayerLink, SchoolLink } from "../../shared/widgets/Links";
import { SchoolScope } from "../../shared/widgets/School";
import { rewrite } from "../../shared/season/naming";
import { awardName, SINGLE_KINDS, statPairs, teamName } from "./awardNames";
import { finishText } from "./ceremony";

const CLASS_NAMES: Record<string, string> = { FR: "Freshman", SO: "Sophomore", JR: "Junior", SR: "Senior" };
const DASH = "\u2014";

function portraitSeed(entry: AwardEntry): string {
  return entry.face_key || `${entry.player_id}|${entry.name}`;
}

function Pairs({ pairs }: { pairs: readonly [string, string][] }) {
  return (
    <dl className="stat-pairs">
      {pairs.map(([value, label], i) => (
        <div key={`${label}-${i}`}>
          <dt>{label}</dt>
          <dd className="num">{value}</dd>
        </div>
      ))}
    </dl>
  );
}

export function AwardPick({ entry, mine }: { entry: AwardEntry; mine: boolean }) {
  return (
    <li className={mine ? "award-pick mine" : "award-pick"}>
      <span className="award-stripe" style={{ background: entry.colors.primary }} aria-hidden="true" />
      <span className="award-face">
        <Portrait seed={portraitSeed(entry)} colors={entry.colors} school={entry.school} year={classYear(entry.class)} size={48} />
        {entry.slot && <span className="award-slot">{entry.slot}</span>}
      </span>
      <span className="award-who">
        <strong>
          <PlayerLink playerId={entry.player_id}>{entry.name}</PlayerLink>
        </strong>
        <span className="muted">
          <SchoolLink programId={entry.program_id}>{entry.school}</SchoolLink> · {entry.class}
        </span>
        <Pairs pairs={[...statPairs(entry.line), ...entry.extra_stats.slice(0, 3)]} />
      </span>
    </li>
  );
}

function isPitcherSlot(entry: AwardEntry): boolean {
  return entry.slot === "SP" || entry.slot === "RP";
}

export function TeamCard({ title, picks, userProgram, wide }: { title: string; picks: readonly AwardEntry[]; userProgram: number | null; wide?: boolean }) {
  const mine = picks.filter((p) => p.program_id === userProgram).length;
  return (
    <section className={wide ? "team-card wide" : "team-card"}>
      <header>
        <h4>{title}</h4>
        {mine > 0 && (
          <span className="muted">
            {mine} of {picks.length} yours
          </span>
        )}
      </header>
      <div className="team-lists">
        <ul>
          {picks
            .filter((p) => !isPitcherSlot(p))
            .map((p) => (
              <AwardPick key={`${p.player_id}-${p.slot}`} entry={p} mine={p.program_id === userProgram} />
            ))}
        </ul>
        <ul>
          {picks.filter(isPitcherSlot).map((p) => (
            <AwardPick key={`${p.player_id}-${p.slot}`} entry={p} mine={p.program_id === userProgram} />
          ))}
        </ul>
      </div>
    </section>
  );
}

// Every team of a kind among the entries: "Not awarded", one card, or the first, second and third
// teams (the first wide).
export function TeamsOfKind({ entries, title, userProgram }: { entries: readonly AwardEntry[]; title?: string; userProgram: number | null }) {
  if (entries.length === 0) return <p className="muted">Not awarded</p>;
  const teams = [...new Set(entries.map((e) => e.team))].sort((a, b) => a - b);
  const three = teams.length === 3;
  return (
    <div className="team-cards">
      {teams.map((team, i) => (
        <TeamCard
          key={team}
          title={three ? teamName(team) : (title ?? "Team")}
          picks={entries.filter((e) => e.team === team)}
          userProgram={userProgram}
          wide={i === 0}
        />
      ))}
    </div>
  );
}

// A single award's card in the Awards view.
export function WinnerCard({ kind, national, winner }: { kind: AwardKind; national: boolean; winner: AwardEntry | undefined }) {
  return (
    <section className="winner-card">
      <h4>{awardName(kind, national)}</h4>
      {winner ? (
        <SchoolScope colors={winner.colors} className="winner-body">
          <strong>
            <PlayerLink playerId={winner.player_id}>{winner.name}</PlayerLink>
          </strong>
          <span className="muted">
            {winner.position} · {winner.class} · <SchoolLink programId={winner.program_id}>{winner.school}</SchoolLink>
          </span>
          <span>{winner.line}</span>
        </SchoolScope>
      ) : (
        <p className="muted">Not awarded</p>
      )}
    </section>
  );
}

export function PlayerCard({
  entry,
  label,
  state,
  mine,
  honors,
}: {
  entry: AwardEntry;
  label?: string;
  state?: "winner" | "out";
  mine: boolean;
  honors?: readonly string[];
}) {
  return (
    <SchoolScope colors={entry.colors} className={["ceremony-card", state ?? "", mine ? "mine" : ""].filter(Boolean).join(" ")}>
      <div className="face-band">
        {label && <span className="card-label">{label}</span>}
        <SchoolLink programId={entry.program_id}>{entry.school}</SchoolLink>
        <span>{entry.nickname}</span>
      </div>
      <Portrait seed={portraitSeed(entry)} colors={entry.colors} school={entry.school} year={classYear(entry.class)} size={120} />
      <div className="face-meta">
        <PositionTag position={entry.position} />
        <span>{CLASS_NAMES[entry.class] ?? entry.class}</span>
      </div>
      <h3 className="face-name">
        <PlayerLink playerId={entry.player_id}>{entry.name}</PlayerLink>
      </h3>
      <Pairs pairs={statPairs(entry.line)} />
      <Pairs pairs={entry.extra_stats} />
      {honors && honors.length > 0 && (
        <ul className="face-honors">
          {honors.map((h) => (
            <li key={h}>{h}</li>
          ))}
        </ul>
      )}
    </SchoolScope>
  );
}

export function CoachCard({ coach, label, state, mine }: { coach: CoachAwardEntry; label?: string; state?: "winner" | "out"; mine: boolean }) {
  return (
    <SchoolScope colors={coach.colors} className={["ceremony-card", state ?? "", mine ? "mine" : ""].filter(Boolean).join(" ")}>
      <div className="face-band">
        {label && <span className="card-label">{label}</span>}
        <SchoolLink programId={coach.program_id}>{coach.school}</SchoolLink>
        <span>{coach.nickname}</span>
      </div>
      <span className="muted">Head Coach</span>
      <h3 className="face-name">{coach.name}</h3>
      <dl className="stat-pairs">
        <div>
          <dt>Record</dt>
          <dd className="num">
            {coach.w}–{coach.l}
          </dd>
        </div>
        <div>
          <dt>Expected</dt>
          <dd className="num">{coach.poll_rank ?? DASH}</dd>
        </div>
        <div>
          <dt>RPI</dt>
          <dd className="num">{coach.rpi_rank ?? DASH}</dd>
        </div>
      </dl>
      <p className="face-line">{finishText(coach.finish)}</p>
    </SchoolScope>
  );
}

// One scope's awards: its three single awards, then (after `between`, the coach of the year where
// the ceremony shows him) its All-American or All-Conference teams, gold gloves and silver sluggers.
// `name` is the conference's name, none for the nation.
export function ScopeAwards({
  awards,
  conference,
  name,
  userProgram,
  between,
}: {
  awards: readonly AwardEntry[];
  conference: number | null;
  name?: string;
  userProgram: number | null;
  between?: ReactNode;
}) {
  const of = (kind: AwardKind) => awards.filter((a) => a.kind === kind && a.conference_id === conference);
  const prefix = name ? `${name} ` : "";
  const team = conference === null ? rewrite("All-Americans") : `All-${name ?? "Conference"}`;
  return (
    <>
      <div className="winner-cards">
        {SINGLE_KINDS.map((kind) => (
          <WinnerCard key={kind} kind={kind} national={conference === null} winner={of(kind)[0]} />
        ))}
      </div>
      {between}
      <h3>{team}</h3>
      <TeamsOfKind entries={of(conference === null ? "all_american" : "all_conference")} title={team} userProgram={userProgram} />
      <h3>{prefix + rewrite("Gold Gloves")}</h3>
      <TeamsOfKind entries={of("gold_glove")} title={prefix + rewrite("Gold Gloves")} userProgram={userProgram} />
      <h3>{prefix + rewrite("Silver Sluggers")}</h3>
      <TeamsOfKind entries={of("silver_slugger")} title={prefix + rewrite("Silver Sluggers")} userProgram={userProgram} />
    </>
  );
}
