// The rules tips of the postseason: each stage's and each bracket's format and stakes.
import type { Rules } from "../../shared/api/leagueAnswers";
import { rewrite } from "../../shared/season/naming";
import { bracketConference } from "./brackets";
import { fieldRounds } from "./fieldRounds";
import type { Bracket } from "../../shared/api/postseasonAnswers";

export interface RulesTip {
  title: string;
  format: string[];
  stakes: string[];
}

type TipRules = Pick<Rules, "field" | "automatic_bids" | "conference_tournaments">;

function autoBidLine(rules: TipRules): string {
  return rules.automatic_bids ? "Automatic bids for conference champions; highest RPI if spots run out." : "No automatic bids; national field chosen by RPI.";
}

const DOUBLE_ELIM = [
  "4 teams; double elimination. Two losses and you're out.",
  "Final: unbeaten team needs 1 win; opponent needs 2.",
  '"If Nec.": extra final if the unbeaten team loses.',
];
const SERIES = ["Best of 3; first to 2 wins.", "Game 3 only if tied 1\u20131."];
const SINGLE = ["1 game; winner takes all.", "Pod losses reset for this game."];
const EARLIER_RESET = "Earlier-round losses reset.";

const hasSupers = (rules: TipRules) => fieldRounds(rules.field).includes("super");

export function fieldTip(rules: TipRules): RulesTip {
  const names = { regional: "Regionals", super: "Supers", cws: rewrite("CWS") };
  const rounds = [...fieldRounds(rules.field).map((r) => names[r]), "Finals"].join(" \u2192 ");
  return {
    title: `Field of ${rules.field}`,
    format: [`${rules.field} teams: ${rounds}.`, "Losses reset each round; no ten-run rule."],
    stakes: [
      "Bracket winners advance; Finals winner is national champion.",
      autoBidLine(rules),
      rules.automatic_bids ? "Remaining spots go by RPI (results and schedule strength)." : "RPI ranks results and schedule strength.",
    ],
  };
}

export function conferenceTip(rules: TipRules): RulesTip {
  const formats: Record<string, string[]> = {
    none: ["No conference tournament."],
    four_team: ["Top 4 teams in one double-elimination bracket.", "Two losses and you're out."],
    standard: [
      "10+ teams: top 8 split into two 4-team pods.",
      "Smaller conferences: top 4 in one bracket.",
      "Double elimination: 2 losses and you're out.",
      "Pod winners play a 1-game championship.",
    ],
  };
  return {
    title: "Conference tournaments",
    format: formats[rules.conference_tournaments] ?? [],
    stakes: [
      rules.conference_tournaments === "none" ? "Regular-season winner is conference champion." : "Tournament winner is conference champion.",
      autoBidLine(rules),
    ],
  };
}

export function regionalTip(rules: TipRules): RulesTip {
  return {
    title: "Regionals",
    format: [`${rules.field / 4} four-team brackets; 2 losses and you're out.`, ...DOUBLE_ELIM.slice(1)],
    stakes: [rewrite(`Winners advance to ${hasSupers(rules) ? "Super Regionals" : "the College World Series"}.`), "Losses reset in the next round."],
  };
}

export function superTip(): RulesTip {
  return {
    title: "Super Regionals",
    format: ["8 best-of-three series.", "First to 2 wins; Game 3 only if tied 1\u20131."],
    stakes: [rewrite("Winners advance to the College World Series."), rewrite("Losses reset for the CWS.")],
  };
}

export function cwsTip(): RulesTip {
  return {
    title: rewrite("College World Series (CWS)"),
    format: ["Two 4-team brackets at a neutral site; 2 losses and you're out.", ...DOUBLE_ELIM.slice(1)],
    stakes: [rewrite("Bracket winners meet in the best-of-three National Finals."), "Losses reset for the Finals."],
  };
}

export function finalTip(): RulesTip {
  return { title: rewrite("National Finals"), format: [...SERIES, EARLIER_RESET], stakes: ["Series winner is national champion."] };
}

// The tip of a stage tab or of a round of the field.
export function stageTip(stage: string, rules: TipRules): RulesTip {
  switch (stage) {
    case "field":
      return fieldTip(rules);
    case "conference":
      return conferenceTip(rules);
    case "regional":
      return regionalTip(rules);
    case "super":
      return superTip();
    case "final":
      return finalTip();
    default:
      return cwsTip();
  }
}

// A pod: a double-elimination bracket of a conference that has exactly two of them.
function isPod(b: Bracket, brackets: readonly Bracket[]): boolean {
  if (b.stage !== "conference" || b.format !== "double_elim") return false;
  const conference = bracketConference(b);
  return brackets.filter((x) => x.stage === "conference" && x.format === "double_elim" && bracketConference(x) === conference).length === 2;
}

function formatLines(format: string): string[] {
  if (format === "double_elim") return DOUBLE_ELIM;
  if (format === "series") return SERIES;
  return SINGLE;
}

function bracketStakes(b: Bracket, brackets: readonly Bracket[], rules: TipRules): string[] {
  switch (b.stage) {
    case "conference":
      if (isPod(b, brackets)) return ["Winner faces the other pod winner in a 1-game championship.", "A pod win alone does not win the conference title."];
      return ["Winner is conference champion.", autoBidLine(rules)];
    case "regional":
      return [rewrite(`Winner advances to ${hasSupers(rules) ? "a Super Regional" : "the College World Series"}.`), "Losses reset in the next round."];
    case "super":
      return [rewrite("Winner advances to the College World Series."), rewrite("Losses reset for the CWS.")];
    case "cws":
      return [rewrite("Winner advances to the best-of-three National Finals."), "Losses reset for the Finals."];
    default:
      return ["Series winner is national champion."];
  }
}

export function bracketTip(b: Bracket, brackets: readonly Bracket[], rules: TipRules): RulesTip {
  const format = formatLines(b.format);
  return {
    title: b.name,
    format: b.stage === "final" ? [...format, EARLIER_RESET] : format,
    stakes: bracketStakes(b, brackets, rules),
  };
}
