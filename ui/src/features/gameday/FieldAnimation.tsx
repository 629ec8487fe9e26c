// The drawn field of the live game: the fielders, the pitcher with his pitch count, the batter and
// the runners as chips, and the staging of the newest plays (pitches, the ball's flight, runners
// moving and a banner with the result). Reduced motion and the instant speed show each step at once.
import "./ballfield.css";
import { useEffect, useMemo, useState } from "react";
import { motionReduced } from "../../shared/prefs/motion";
import { SchoolSwatch } from "../../shared/widgets/Links";
import { BASES, FIELD_WIDTH, FIELDER_SPOTS, HOME_PLATE, INFIELD_DIRT, infieldArcPath, MOUND, type Point } from "./fieldGeometry";

// The grass inside the base paths, a little short of the bags and the plate.
const INFIELD_GRASS = "M 60 80 L 76 66 L 60 50 L 44 66 Z";
import type { FieldPosition, Names } from "./play";
import { animates } from "./autoPlay";
import type { FieldFocus } from "./fieldFocus";
import { boxFor, buildTimeline, chipsOn, sceneAt, type Banner, type FieldGame, type Scene, type Tally } from "./timeline";
import { battingSide, fieldingSide } from "./whoBats";

// New plays to stage: the view before and after them, the speed factor, and what to call when the
// staging has played out.
export interface FieldStaging {
  before: FieldGame;
  after: FieldGame;
  factor: number;
  done: () => void;
}

export interface FieldAnimationProps {
  view: FieldGame;
  animation: FieldStaging | null;
  // The staff's suggestion: a defensive change lights the fielder it replaces, a pitching change the pitcher.
  advice?: { kind: string; out?: number } | null;
  onSkip: () => void;
  onFocus?: (focus: FieldFocus) => void;
}

const TICK_MS = 16;
const FIELD_POSITIONS: readonly FieldPosition[] = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF"];

function namesOf(game: FieldGame): Names {
  return (id) => game.players[String(id)]?.last ?? "";
}

function tallyOf(game: FieldGame): Tally {
  const t = game.state.teams;
  return {
    runs: [t[0]?.runs ?? 0, t[1]?.runs ?? 0],
    hits: [t[0]?.hits ?? 0, t[1]?.hits ?? 0],
    errors: [t[0]?.errors ?? 0, t[1]?.errors ?? 0],
    outs: game.state.outs,
    inningRuns: t[battingSide(game.state.top)]?.innings?.at(-1) ?? 0,
  };
}

// The field between plays: the state as the view gives it. Once the game is over nobody is left
// standing on the bases.
function restingScene(game: FieldGame): Scene {
  const s = game.state;
  const bases = s.over ? [null, null, null] : [...s.bases];
  const batting = s.teams[battingSide(s.top)];
  const fielding = s.teams[fieldingSide(s.top)];
  const batterId = !s.over && batting ? batting.lineup[batting.up]?.id : undefined;
  const pitcherId = fielding?.pitcher.id ?? null;
  const box = batterId !== undefined ? boxFor(batterId, pitcherId, game) : HOME_PLATE;
  return {
    play: null,
    batter: batterId !== undefined ? { id: batterId, at: box } : null,
    runners: chipsOn(bases, box),
    ball: null,
    focus: null,
    pitch: null,
    pitchCount: fielding?.pitcher.pitches ?? null,
    pitcher: pitcherId,
    banner: null,
    inning: null,
    tally: tallyOf(game),
    bases,
  };
}

// Runs a staging: the elapsed time from its start, ending it when it has played out.
function useStaging(animation: FieldStaging | null): { timeline: ReturnType<typeof buildTimeline> | null; elapsed: number } {
  const live = animation !== null && animates(animation.after.state.plays.length - animation.before.state.plays.length, animation.factor) && !motionReduced();
  const timeline = useMemo(
    () => (animation && live ? buildTimeline(animation.before, animation.after, animation.factor, namesOf(animation.after)) : null),
    [animation, live],
  );
  const [elapsed, setElapsed] = useState(0);
  useEffect(() => {
    setElapsed(0);
    if (!animation) return;
    if (!timeline) {
      animation.done();
      return;
    }
    const start = Date.now();
    let timer: ReturnType<typeof setTimeout>;
    const tick = () => {
      const now = Date.now() - start;
      if (now >= timeline.total) {
        animation.done();
        return;
      }
      setElapsed(now);
      timer = setTimeout(tick, TICK_MS);
    };
    timer = setTimeout(tick, TICK_MS);
    return () => clearTimeout(timer);
  }, [animation, timeline]);
  return { timeline, elapsed };
}

export function FieldAnimation({ view, animation, advice, onSkip, onFocus }: FieldAnimationProps) {
  const { timeline, elapsed } = useStaging(animation);
  const game = animation?.after ?? view;
  const scene = timeline && animation ? sceneAt(timeline, animation.after, elapsed, animation.factor) : restingScene(view);
  const staging = timeline !== null;
  const name = namesOf(game);

  // The fielding side of the play shown, else of the view.
  const top = scene.play ? scene.play.top : game.state.top;
  const fielding = game.state.teams[fieldingSide(top)];
  const fielders = (fielding?.lineup ?? []).filter((slot) => (FIELD_POSITIONS as readonly string[]).includes(slot.position));
  const pitcherId = scene.pitcher ?? fielding?.pitcher.id ?? null;
  const limit = fielding && fielding.pitcher.id === pitcherId ? fielding.pitcher.limit : (game.players[String(pitcherId)]?.limit ?? null);
  const count = scene.pitchCount ?? 0;
  const lit = (id: number, kind: "pitcher" | "fielder") =>
    !staging && ((kind === "pitcher" && advice?.kind === "pitcher") || (kind === "fielder" && advice?.kind === "defense" && advice.out === id));
  const focus = (f: FieldFocus) => () => {
    if (!staging) onFocus?.(f);
  };

  return (
    <div
      className={`ballfield${staging ? " staging" : ""}`}
      data-testid="field"
      onClick={staging ? onSkip : undefined}
      title={staging ? "Click to skip" : undefined}
    >
      <svg viewBox={`0 -6 ${FIELD_WIDTH} 114`} role="img" aria-label="Field">
        <FieldDrawing bases={scene.bases} />
        {fielders.map((slot) => {
          const at = FIELDER_SPOTS[slot.position as FieldPosition];
          const cls = ["fielder", scene.focus === slot.position ? "lit" : "", lit(slot.id, "fielder") ? "advised" : ""].join(" ");
          return (
            <Chip key={slot.id} at={at} className={cls} onClick={focus({ kind: "fielder", id: slot.id, position: slot.position })}>
              <tspan className="mk-tag">{slot.position}</tspan> {name(slot.id)}
            </Chip>
          );
        })}
        {pitcherId !== null && (
          <PitcherChip
            name={name(pitcherId)}
            count={count}
            limit={limit}
            className={lit(pitcherId, "pitcher") ? "advised" : ""}
            onClick={focus({ kind: "pitcher", id: pitcherId })}
          />
        )}
        {scene.focus && ["LF", "CF", "RF"].includes(scene.focus) && scene.play?.event === "home_run" && (
          <circle className="hr-field" cx={FIELDER_SPOTS[scene.focus as FieldPosition].x} cy={6} r={10} />
        )}
        {scene.batter && (
          <Chip at={scene.batter.at} className="batter" onClick={focus({ kind: "batter", id: scene.batter.id })}>
            {name(scene.batter.id)} <tspan className="mk-tag">{game.players[String(scene.batter.id)]?.hand ?? ""}</tspan>
          </Chip>
        )}
        {scene.runners
          .filter((r) => !(scene.batter && r.id === scene.batter.id && r.base === 0 && !r.out))
          .map((r) => (
            <Chip
              key={`${r.id}-${r.out}`}
              at={r.at}
              className={`runner${r.out ? " out" : ""}`}
              onClick={r.base >= 1 && r.base <= 3 ? focus({ kind: "runner", id: r.id, base: (r.base - 1) as 0 | 1 | 2 }) : undefined}
            >
              {name(r.id)}{" "}
              <tspan className="mk-tag">{r.base === 0 ? (game.players[String(r.id)]?.hand ?? "") : (game.players[String(r.id)]?.ratings[3] ?? "")}</tspan>
            </Chip>
          ))}
        {scene.ball && <circle className="ball" cx={scene.ball.x} cy={scene.ball.y} r={1.3} />}
      </svg>
      <TallyBox tally={scene.tally} teams={game.teams} />
      {scene.pitch !== null && <p className="pitch-label">Pitch {scene.pitch}</p>}
      {scene.banner && <PlayBanner banner={scene.banner} />}
      {scene.inning && (
        <div className="play-banner inning" role="status">
          <strong>{scene.inning.split(" \u00b7 ")[0]}</strong>
          <span>{scene.inning.split(" \u00b7 ")[1]}</span>
        </div>
      )}
    </div>
  );
}

function Chip({ at, className, onClick, children }: { at: Point; className: string; onClick?: () => void; children: React.ReactNode }) {
  return (
    <g className={`marker ${className}`} transform={`translate(${at.x} ${at.y})`} onClick={onClick} role={onClick ? "button" : undefined}>
      <circle r={2.2} />
      <text y={5.2} textAnchor="middle">
        {children}
      </text>
    </g>
  );
}

function PitcherChip({
  name,
  count,
  limit,
  className,
  onClick,
}: {
  name: string;
  count: number;
  limit: number | null;
  className: string;
  onClick: () => void;
}) {
  const tiring = limit !== null && limit - count <= 20;
  const share = limit ? Math.min(1, count / limit) : 0;
  return (
    <g className={`marker pitcher ${className}${tiring ? " tiring" : ""}`} transform={`translate(${MOUND.x} ${MOUND.y})`} onClick={onClick} role="button">
      <circle r={2.4} />
      <text y={0.9} textAnchor="middle" className="mk-tag">
        P
      </text>
      <text y={5.4} textAnchor="middle">
        {name} <tspan className="count">{count}</tspan>
      </text>
      <rect className="meter-back" x={-5} y={6.4} width={10} height={0.9} />
      <rect className="meter-fill" x={-5} y={6.4} width={10 * share} height={0.9} />
    </g>
  );
}

function FieldDrawing({ bases }: { bases: readonly (number | null)[] }) {
  const [first, second, third] = BASES as [Point, Point, Point];
  const diamond = `M ${HOME_PLATE.x} ${HOME_PLATE.y} L ${first.x} ${first.y} L ${second.x} ${second.y} L ${third.x} ${third.y} Z`;
  return (
    <g className="ballfield-drawing">
      <path className="grass" d="M 60 104 L 2 46 A 82 82 0 0 1 118 46 Z" />
      {[0, 1, 2, 3, 4, 5].map((i) => (
        <rect key={i} className="stripe" x={8 + i * 18} y={0} width={9} height={100} />
      ))}
      <path className="fence" d="M 2 46 A 82 82 0 0 1 118 46" />
      <path className="dirt" d={infieldArcPath()} />
      <circle className="dirt" cx={HOME_PLATE.x} cy={HOME_PLATE.y} r={INFIELD_DIRT.plate} />
      <path className="infield-grass" d={INFIELD_GRASS} />
      <path className="paths" d={diamond} />
      <path className="foul" d="M 60 88 L 2 30 M 60 88 L 118 30" />
      <circle className="mound" cx={MOUND.x} cy={MOUND.y} r={4} />
      <rect className="rubber" x={58.5} y={66.6} width={3} height={0.8} />
      {[first, second, third].map((b, i) => (
        <rect
          key={i}
          className={`bag${bases[i] !== null && bases[i] !== undefined ? " occupied" : ""}`}
          x={b.x - 1.6}
          y={b.y - 1.6}
          width={3.2}
          height={3.2}
          transform={`rotate(45 ${b.x} ${b.y})`}
        />
      ))}
      <path className="plate" d="M 58.4 87 L 61.6 87 L 61.6 88.4 L 60 89.6 L 58.4 88.4 Z" />
      <rect className="box" x={38} y={86.5} width={6} height={7} />
      <rect className="box" x={76} y={86.5} width={6} height={7} />
    </g>
  );
}

// The tally in the field's corner: each side by its school's colours (the board above names them),
// so that it stays clear of the center fielder however small the field is drawn.
function TallyBox({ tally, teams }: { tally: Tally; teams: FieldGame["teams"] }) {
  return (
    <table className="ballfield-tally" aria-label="Tally">
      <thead>
        <tr>
          <th />
          <th>R</th>
          <th>H</th>
          <th>E</th>
        </tr>
      </thead>
      <tbody>
        {[0, 1].map((side) => (
          <tr key={side}>
            <th title={teams[side]?.school}>
              <SchoolSwatch programId={teams[side]?.program_id} />
              <span className="visually-hidden">{teams[side]?.school ?? ""}</span>
            </th>
            <td className="num">{tally.runs[side]}</td>
            <td className="num">{tally.hits[side]}</td>
            <td className="num">{tally.errors[side]}</td>
          </tr>
        ))}
      </tbody>
      <tfoot>
        <tr>
          <td colSpan={4}>
            {tally.outs} out
            {tally.inningRuns > 0 && (
              <>
                <span className="tally-sep"> \u00b7 </span>
                <span className="tally-inning">{tally.inningRuns} this inning</span>
              </>
            )}
          </td>
        </tr>
      </tfoot>
    </table>
  );
}

function PlayBanner({ banner }: { banner: Banner }) {
  const cls = ["play-banner", banner.tone ?? "", banner.large ? "large" : "", banner.flash ? "flash" : ""].filter(Boolean).join(" ");
  return (
    <div className={cls} role="status">
      <strong>{banner.title}</strong>
      {banner.runs > 0 && <span className="runs">+{banner.runs}</span>}
      <span>{banner.text}</span>
    </div>
  );
}
