// The one English sentence that tells a play: the event with its batter (the runner on a steal),
// then the runners put out, the runners left on base and the runners who scored.
import type { Play } from "../../shared/api/gameDayAnswers";
import { baseWord, isSteal, moveOf, zonePosition, type FieldPosition, type Names } from "./play";

const ZONE_WORDS: Readonly<Record<FieldPosition, string>> = {
  C: "",
  "1B": "first",
  "2B": "second",
  SS: "short",
  "3B": "third",
  LF: "left",
  CF: "center",
  RF: "right",
};

const FIELDERS: Readonly<Record<FieldPosition, string>> = {
  C: "the catcher",
  "1B": "the first baseman",
  "2B": "the second baseman",
  SS: "the shortstop",
  "3B": "the third baseman",
  LF: "the left fielder",
  CF: "the center fielder",
  RF: "the right fielder",
};

// " to left", or nothing when the ball went nowhere a word names.
function toZone(play: Play): string {
  const position = zonePosition(play.zone);
  const word = position ? ZONE_WORDS[position] : "";
  return word ? ` to ${word}` : "";
}

// "second" or "third" for a steal's base, "a base" for any other.
function stealBase(base: number): string {
  return base === 2 || base === 3 ? baseWord(base) : "a base";
}

// The event's own words.
function eventText(play: Play, name: Names): string {
  const who = name(play.batter);
  switch (play.event) {
    case "strikeout":
      return `${who} strikes out`;
    case "walk":
      return `${who} walks`;
    case "intentional_walk":
      return `${who} walked intentionally`;
    case "hit_by_pitch":
      return `${who} hit by a pitch`;
    case "single":
      return `${who} singles${toZone(play)}`;
    case "double":
      return `${who} doubles${toZone(play)}`;
    case "triple":
      return `${who} triples${toZone(play)}`;
    case "home_run":
      return play.runs === 4 ? `${who} hits a grand slam` : `${who} homers`;
    case "ground_out":
      return `${who} grounds out${toZone(play)}`;
    case "fielders_choice":
      return `${who} reaches on a fielder's choice`;
    case "double_play":
      return `${who} grounds into a double play`;
    case "fly_out":
      return `${who} flies out${toZone(play)}`;
    case "sac_fly":
      return `${who} hits a sacrifice fly${toZone(play)}`;
    case "line_out":
      return `${who} lines out${toZone(play)}`;
    case "reached_on_error": {
      const position = zonePosition(play.zone);
      return `${who} reaches on an error by ${position ? FIELDERS[position] : "the defense"}`;
    }
    case "stolen_base":
      return `${who} steals ${stealBase(moveOf(play, play.batter)?.to ?? 0)}`;
    case "caught_stealing": {
      const from = moveOf(play, play.batter)?.from;
      return `${who} caught stealing ${stealBase(from === undefined ? 0 : from + 1)}`;
    }
    case "wild_pitch":
      return "Wild pitch";
    case "sac_bunt":
      return `${who} sacrifices`;
    default:
      return `${who} ${play.event.replace(/_/g, " ")}`;
  }
}

// "A", "A and B", "A, B and C".
function nameList(names: readonly string[]): string {
  if (names.length <= 1) return names.join("");
  return `${names.slice(0, -1).join(", ")} and ${names[names.length - 1]}`;
}

export function playSentence(play: Play, name: Names): string {
  const parts = [eventText(play, name)];
  if (play.event === "fielders_choice") {
    for (const m of play.moves) if (m.from >= 1 && m.to === 0) parts.push(`${name(m.player)} out at ${baseWord(m.from + 1)}`);
  }
  if (!isSteal(play.event)) {
    for (const m of play.moves) if (m.from >= 1 && m.to >= 1 && m.to <= 3) parts.push(`${name(m.player)} to ${baseWord(m.to)}`);
  }
  const scorers = play.moves.filter((m) => m.to === 4 && !(play.event === "home_run" && m.from === 0)).map((m) => name(m.player));
  if (scorers.length > 0) parts.push(`${nameList(scorers)} ${scorers.length === 1 ? "scores" : "score"}`);
  else if (play.runs > 0 && play.event !== "home_run") {
    parts.push(play.runs === 1 ? "a run scores" : `${play.runs} runs score`);
  }
  return parts.join(", ");
}
