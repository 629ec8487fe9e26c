// Edits of the working lineup card: every edit returns a new card and leaves the old one alone.
import type { Card, Depth } from "../../shared/api/lineupAnswers";

// The working copy is dirty when it differs from the card in force, field by field.
export function isDirty(working: Card, saved: Card): boolean {
  return JSON.stringify(working) !== JSON.stringify(saved);
}

function copy(card: Card): Card {
  return {
    order: card.order.map((s) => ({ ...s })),
    rotation: [...card.rotation],
    closer: card.closer,
    setup: card.setup,
    depth: card.depth.map((d) => ({ ...d })),
  };
}

// The depth entry of a position; a position the card leaves out has no backup and never rests.
export function depthEntry(card: Card, position: string): Depth {
  return card.depth.find((d) => d.position === position) ?? { position, backup: null, rest_below: 0 };
}

function withDepth(card: Card, position: string, change: (d: Depth) => Depth): Card {
  const next = copy(card);
  const at = next.depth.findIndex((d) => d.position === position);
  if (at >= 0) next.depth[at] = change(next.depth[at]!);
  else next.depth.push(change(depthEntry(card, position)));
  return next;
}

// A hitter into a slot: one already in the order trades slots with its hitter (each slot keeps its
// position); one from the bench takes the slot, and the spots he backed up fall to the hitter he
// replaced.
export function putHitter(card: Card, slot: number, playerId: number): Card {
  const target = card.order[slot];
  if (!target || target.player_id === playerId) return card;
  const next = copy(card);
  const from = card.order.findIndex((s) => s.player_id === playerId);
  if (from >= 0) {
    next.order[from]!.player_id = target.player_id;
  } else {
    next.depth = next.depth.map((d) => (d.backup === playerId ? { ...d, backup: target.player_id } : d));
  }
  next.order[slot]!.player_id = playerId;
  return next;
}

// A slot takes a position; the slot that held it takes the old one.
export function setPosition(card: Card, slot: number, position: string): Card {
  const target = card.order[slot];
  if (!target || target.position === position) return card;
  const next = copy(card);
  const holder = card.order.findIndex((s) => s.position === position);
  if (holder >= 0) next.order[holder]!.position = target.position;
  next.order[slot]!.position = position;
  return next;
}

// The hitter of a slot, with his position, moves to another place in the order.
export function moveSlot(card: Card, from: number, to: number): Card {
  if (from === to || !card.order[from] || to < 0 || to >= card.order.length) return card;
  const next = copy(card);
  const [moved] = next.order.splice(from, 1);
  next.order.splice(to, 0, moved!);
  return next;
}

// A position's backup (none clears it). Taking the staff's own choice for a position that had no
// backup takes the staff's rest line too; any other choice keeps the rest line.
export function setBackup(card: Card, position: string, backup: number | null, staff: readonly Depth[] | null): Card {
  const before = depthEntry(card, position);
  const suggested = staff?.find((d) => d.position === position);
  const staffLine = before.backup === null && backup !== null && suggested?.backup === backup ? suggested.rest_below : null;
  return withDepth(card, position, (d) => ({ ...d, backup, rest_below: staffLine ?? d.rest_below }));
}

export function setRestLine(card: Card, position: string, restBelow: number): Card {
  return withDepth(card, position, (d) => ({ ...d, rest_below: restBelow }));
}

// The staff's parts copied into the working card.
export function takeOrder(card: Card, staff: Card): Card {
  return { ...copy(card), order: staff.order.map((s) => ({ ...s })), depth: staff.depth.map((d) => ({ ...d })) };
}

export function takeDepth(card: Card, depth: readonly Depth[]): Card {
  return { ...copy(card), depth: depth.map((d) => ({ ...d })) };
}

export function takePitching(card: Card, staff: Card): Card {
  return { ...copy(card), rotation: [...staff.rotation], closer: staff.closer, setup: staff.setup };
}

export type Role = "closer" | "setup";

// A starter into a rotation place: a starter from another place trades places with the place's
// starter, and a closer or setup man hands his role to the place's starter.
export function assignStarter(card: Card, place: number, pitcherId: number): Card {
  const next = copy(card);
  const at = Math.min(place, next.rotation.length);
  const former = next.rotation[at] ?? null;
  if (former === pitcherId) return card;
  const held = next.rotation.indexOf(pitcherId);
  if (held >= 0) {
    if (former === null) next.rotation.splice(held, 1);
    else next.rotation[held] = former;
  }
  if (next.closer === pitcherId) next.closer = former;
  if (next.setup === pitcherId) next.setup = former;
  next.rotation[Math.min(at, next.rotation.length)] = pitcherId;
  return next;
}

// A reliever into a late role: holding the other late role, he trades roles with this role's man.
export function assignReliever(card: Card, role: Role, pitcherId: number): Card {
  if (card[role] === pitcherId) return card;
  const next = copy(card);
  const other: Role = role === "closer" ? "setup" : "closer";
  if (next[other] === pitcherId) next[other] = card[role];
  next[role] = pitcherId;
  return next;
}

export function clearRole(card: Card, role: Role): Card {
  return { ...copy(card), [role]: null };
}

// The place a dragged slot lands when dropped before or after another slot.
export function dropPlace(from: number, over: number, after: boolean): number {
  const insert = over + (after ? 1 : 0);
  return from < insert ? insert - 1 : insert;
}
