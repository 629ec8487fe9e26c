// The texts of the live game: today's lines, substitutions, the staff's advice, the play-by-play
// grouped by half-inning, the decisions and the final score.
import { inningsFromOuts, ordinal, rate, runsPerNine } from "../../shared/format/format";
import type { Names } from "./play";
import { isWon, resultText, venue } from "../../shared/season/games";
import type { Action, Call, GameBattingLine, GamePitchingLine, Play, Substitution, ViewTeam } from "../../shared/api/gameDayAnswers";
import { battingSide } from "./whoBats";

// All of today's lines of one player added up (a player has one line per appearance).
export function todayBatting(lines: readonly GameBattingLine[], id: number): GameBattingLine | undefined {
  const mine = lines.filter((l) => l.player_id === id);
  if (mine.length === 0) return undefined;
  const sum = { ...mine[0]! };
  for (const l of mine.slice(1)) {
    for (const key of ["pa", "ab", "r", "h", "doubles", "triples", "hr", "rbi", "bb", "so", "hbp", "sb"] as const) sum[key] += l[key];
  }
  return sum;
}

// "2-for-3, 2B, 2 RBI"; "First time up" before his first plate appearance.
export function todayLine(line: GameBattingLine | undefined): string {
  if (!line || line.pa === 0) return "First time up";
  const items: [number, string][] = [
    [line.doubles, "2B"],
    [line.triples, "3B"],
    [line.hr, "HR"],
    [line.rbi, "RBI"],
    [line.bb, "BB"],
    [line.so, "K"],
    [line.sb, "SB"],
  ];
  const extras = items.filter(([n]) => n > 0).map(([n, label]) => (n > 1 ? `${n} ${label}` : label));
  return [`${line.h}-for-${line.ab}`, ...extras].join(", ");
}

export function pitchingLine(line: GamePitchingLine | undefined): string {
  const l = line ?? { outs: 0, h: 0, r: 0, bb: 0, so: 0 };
  return `${inningsFromOuts(l.outs)} IP, ${l.h} H, ${l.r} R, ${l.bb} BB, ${l.so} K`;
}

export function substitutionText(sub: Substitution, name: Names): string {
  const inn = name(sub.player_in);
  const out = name(sub.player_out);
  switch (sub.kind) {
    case "pitcher":
      return `${inn} pitching for ${out}`;
    case "pinch_hitter":
      return `${inn} pinch hits for ${out}`;
    case "pinch_runner":
      return `${inn} pinch runs for ${out}`;
    case "switch":
      return `${inn} to ${sub.position ?? ""}, ${out} trades with him`;
    default:
      return `${inn} in at ${sub.position ?? ""} for ${out}`;
  }
}

export function callLabel(call: Call, userBats: boolean): string {
  switch (call) {
    case "normal":
      return userBats ? "Swing Away" : "Pitch to Him";
    case "bunt":
      return "Bunt";
    case "steal":
      return "Steal";
    case "walk":
      return "Walk Him";
  }
}

// The staff's suggestion in words, with the batter due up and the runners on base.
export function adviceText(advice: Action, name: Names, at: { batter: number; bases: readonly (number | null)[]; userBats: boolean }): string {
  switch (advice.kind) {
    case "pitcher":
      return `Bring in ${name(advice.id)}`;
    case "pinch_hit":
      return `Pinch hit ${name(advice.id)} for ${name(at.batter)}`;
    case "defense":
      return `${name(advice.id)} in for ${name(advice.out)}`;
    case "pinch_run": {
      const runner = at.bases[advice.base];
      return `${name(advice.id)} in for ${runner != null ? name(runner) : name(at.batter)}`;
    }
    case "call":
      return callLabel(advice.call, at.userBats);
    case "switch":
      return `${name(advice.a)} to ${name(advice.b)}'s position`;
    case "staff":
      return callLabel("normal", at.userBats);
  }
}

export type PlayEntry = { kind: "play"; index: number; play: Play; score: string | null } | { kind: "sub"; sub: Substitution; text: string };

export interface HalfGroup {
  key: string;
  label: string;
  entries: PlayEntry[];
}

export function halfLabel(top: boolean, inning: number): string {
  return `${top ? "Top" : "Bottom"} ${ordinal(inning)}`;
}

// The first `shown` plays with the substitutions made before them, by half-inning, the newest
// half first and the newest line first; a scoring play carries the score after it.
export function playByPlay(plays: readonly Play[], subs: readonly Substitution[], shown: number, teams: readonly ViewTeam[], name: Names): HalfGroup[] {
  const lines: { top: boolean; inning: number; entry: PlayEntry }[] = [];
  const runs = [0, 0];
  const subsBefore = (at: number) => subs.filter((s) => s.at === at);
  for (let i = 0; i < shown && i < plays.length; i++) {
    for (const sub of subsBefore(i)) lines.push({ top: sub.top, inning: sub.inning, entry: { kind: "sub", sub, text: substitutionText(sub, name) } });
    const play = plays[i]!;
    runs[battingSide(play.top)]! += play.runs;
    const score = play.runs > 0 ? `${teams[0]!.school} ${runs[0]}, ${teams[1]!.school} ${runs[1]}` : null;
    lines.push({ top: play.top, inning: play.inning, entry: { kind: "play", index: i, play, score } });
  }
  if (shown >= plays.length) {
    for (const sub of subs.filter((s) => s.at >= plays.length)) {
      lines.push({ top: sub.top, inning: sub.inning, entry: { kind: "sub", sub, text: substitutionText(sub, name) } });
    }
  }
  const groups: HalfGroup[] = [];
  for (const line of lines) {
    const key = `${line.inning}${line.top ? "t" : "b"}`;
    let group = groups[groups.length - 1];
    if (!group || group.key !== key) {
      group = { key, label: halfLabel(line.top, line.inning), entries: [] };
      groups.push(group);
    }
    group.entries.push(line.entry);
  }
  return groups.reverse().map((g) => ({ ...g, entries: [...g.entries].reverse() }));
}

// "W: Reyes · L: Baker · S: Ortiz" for the decisions that exist.
export function decisionsText(pitching: readonly GamePitchingLine[], name: Names): string {
  return (["W", "L", "S"] as const).flatMap((d) => pitching.filter((p) => p.decision === d).map((p) => `${d}: ${name(p.player_id)}`)).join(" \u00b7 ");
}

// The result of the user's game as a notice: "W 5-3 vs Oakton", "L 2-4 at Marlow".
export function gameResultToast(userSide: 0 | 1, runs: readonly [number, number], teams: readonly ViewTeam[]) {
  const score = { runs_for: runs[userSide], runs_against: runs[1 - userSide]! };
  return {
    title: `${resultText(score)} ${venue({ home: userSide === 1 })} ${teams[1 - userSide]!.school}`,
    tone: isWon(score) ? ("good" as const) : ("bad" as const),
  };
}

// A hitter's season: "No at bats this season" or ".312 · 4 HR · 20 RBI".
export function seasonBattingText(b: { ab: number; h: number; hr: number; rbi: number } | null | undefined): string {
  if (!b || b.ab === 0) return "No at bats this season";
  return `${rate(b.h, b.ab)} \u00b7 ${b.hr} HR \u00b7 ${b.rbi} RBI`;
}

// A pitcher's season: "No innings this season" or "3.12 ERA · 40.1 IP · 38 K".
export function seasonPitchingText(p: { outs: number; er: number; so: number } | null | undefined): string {
  if (!p || p.outs === 0) return "No innings this season";
  return `${runsPerNine(p.er, p.outs)} ERA \u00b7 ${inningsFromOuts(p.outs)} IP \u00b7 ${p.so} K`;
}
