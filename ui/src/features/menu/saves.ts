// The main menu's save list: the saves that read apart from the files that did not, newest first and
// the last-played text.
import type { SaveListEntry, SaveSummary, UnreadableSave } from "../../shared/api/saveAnswers";
import { mediumDate, shortTime } from "../../shared/format/format";
import { phaseLabel } from "../../shared/season/phases";

export function isUnreadable(entry: SaveListEntry): entry is UnreadableSave {
  return "error" in entry;
}

export function newestFirst(saves: readonly SaveSummary[]): SaveSummary[] {
  return [...saves].sort((a, b) => b.last_played - a.last_played || a.id.localeCompare(b.id));
}

function localDay(date: Date): number {
  return Date.UTC(date.getFullYear(), date.getMonth(), date.getDate()) / 86_400_000;
}

// Counted between local calendar days: "Today 9:41 PM", "Yesterday", "3 days ago", else the date.
export function lastPlayedText(seconds: number, now: Date): string {
  const days = localDay(now) - localDay(new Date(seconds * 1000));
  if (days <= 0) return `Today ${shortTime(seconds)}`;
  if (days === 1) return "Yesterday";
  if (days <= 6) return `${days} days ago`;
  return mediumDate(seconds);
}

export function saveLine(save: SaveSummary, now: Date): string {
  return [String(save.year), phaseLabel(save.phase), lastPlayedText(save.last_played, now)].join(" \u00b7 ");
}
