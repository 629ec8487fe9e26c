// The display formats every screen shares: money, rates, innings, ordinals and dates.

const MINUS = "\u2212";
const EN_DASH = "\u2013";

function sign(value: number, signed: boolean): string {
  if (value < 0) return MINUS;
  if (signed && value > 0) return "+";
  return "";
}

// $1.23M, $12.3M, $2K, $999; a negative amount gets "−" in front, the signed form "+" too.
export function money(value: number, signed = false): string {
  const abs = Math.abs(value);
  let body: string;
  if (abs >= 1_000_000) body = `$${(abs / 1_000_000).toFixed(abs >= 10_000_000 ? 1 : 2)}M`;
  else if (abs >= 1_000) body = `$${Math.round(abs / 1_000)}K`;
  else body = `$${Math.round(abs)}`;
  return sign(value, signed) + body;
}

// "+" before a positive value, "−" before a negative one, none for 0.
export function signedNumber(value: number, decimals = 0): string {
  const text = Math.abs(value).toFixed(decimals);
  if (Number(text) === 0) return text;
  return sign(value, true) + text;
}

export function range(lo: number | string, hi: number | string): string {
  return `${lo}${EN_DASH}${hi}`;
}

// 20 outs read 6.2.
export function inningsFromOuts(outs: number): string {
  return `${Math.trunc(outs / 3)}.${outs % 3}`;
}

// Batting average, on-base percentage, slugging: ".312", "1.000", "---" for no denominator.
export function rate(numerator: number, denominator: number): string {
  if (denominator === 0) return "---";
  const text = (numerator / denominator).toFixed(3);
  return text.startsWith("0.") ? text.slice(1) : text;
}

// Runs per nine innings from outs (ERA).
export function runsPerNine(runs: number, outs: number): string {
  if (outs === 0) return "---";
  return ((runs * 27) / outs).toFixed(2);
}

// WAR and deltas: one decimal; sizes under 0.05 read "0.0".
export function oneDecimal(value: number): string {
  if (Math.abs(value) < 0.05) return "0.0";
  return (value < 0 ? MINUS : "") + Math.abs(value).toFixed(1);
}

export function ordinal(n: number): string {
  const lastTwo = Math.abs(n) % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return `${n}th`;
  switch (Math.abs(n) % 10) {
    case 1:
      return `${n}st`;
    case 2:
      return `${n}nd`;
    case 3:
      return `${n}rd`;
    default:
      return `${n}th`;
  }
}

// Dates and times in the system locale.
export function shortTime(seconds: number): string {
  return new Date(seconds * 1000).toLocaleTimeString(undefined, { timeStyle: "short" });
}
export function mediumDate(seconds: number): string {
  return new Date(seconds * 1000).toLocaleDateString(undefined, { dateStyle: "medium" });
}
export function longDateTime(seconds: number): string {
  return new Date(seconds * 1000).toLocaleString(undefined, { dateStyle: "long", timeStyle: "short" });
}

// "1 Pick", "2 Picks".
export function plural(n: number, one: string, many: string): string {
  return `${n} ${n === 1 ? one : many}`;
}

// The words of a school's name that have a usual short form.
const SCHOOL_WORDS: readonly [RegExp, string][] = [
  [/\bInstitute of Technology\b/g, "Tech"],
  [/\bUniversity\b/g, "U."],
  [/\bState\b/g, "St."],
  [/\bCollege\b/g, "Col."],
  [/\bChristian\b/g, "Chr."],
  [/\bBaptist\b/g, "Bapt."],
  [/\bMethodist\b/g, "Meth."],
  [/\bPolytechnic\b/g, "Poly"],
  [/\bMilitary\b/g, "Mil."],
  [/\bInstitute\b/g, "Inst."],
  [/\bAcademy\b/g, "Acad."],
  [/\bMountains?\b/g, "Mtn."],
];

// A school's name as a narrow column shows it: "Warrior River U.", "Peachtree Tech", "E. Alabama U.".
export function shortSchool(school: string): string {
  const short = SCHOOL_WORDS.reduce((name, [word, abbreviation]) => name.replace(word, abbreviation), school);
  return short.replace(/^(North|South|East|West) /, (_, direction: string) => `${direction[0]}. `);
}
