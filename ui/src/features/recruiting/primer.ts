// The Signing Day primer: its five steps and whether it was closed once.
import { readKey, writeKey } from "../../shared/prefs/storage";

export const PRIMER_SEEN_KEY = "signing-primer-seen";

export const PRIMER_STEPS: readonly { title: string; text: string }[] = [
  { title: "His List", text: "Every recruit ranks every school. Your pitches move you up his list." },
  {
    title: "Signing Day",
    text: "After week 4, signing runs in waves. Each wave, the first school on his list with an open roster spot can sign him.",
  },
  { title: "Sign or Pass", text: "The school at the front signs him or passes. A pass sends him down his list." },
  { title: "Your Call", text: "Sign and he's yours, and he takes a roster spot. Pass and he goes to the next school on his list." },
  {
    title: "Save Your Spots",
    text: "Every signing uses a spot. Sign everyone who comes up and you'll have none left when a better recruit reaches the front. Pass on the ones you can do without and keep spots open for better recruits in later waves.",
  },
];

export function primerSeen(): boolean {
  return readKey(PRIMER_SEEN_KEY) === "1";
}

export function markPrimerSeen(): void {
  writeKey(PRIMER_SEEN_KEY, "1");
}

export function primerLastButton(week: number): string {
  return week === 1 ? "Start Recruiting" : "Done";
}
