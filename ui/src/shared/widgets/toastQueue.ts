// Notices: at most three show, the newest last.

export type Tone = "good" | "bad";

export interface ToastInput {
  title: string;
  body?: string;
  tone?: Tone;
  hold?: boolean;
}

export interface Toast extends ToastInput {
  id: number;
}

export const TOAST_LIFETIME_MS = 4200;

// Keeps the last two toasts and appends the new one.
export function addToast(toasts: readonly Toast[], toast: Toast): Toast[] {
  return [...toasts.slice(-2), toast];
}

export function removeToast(toasts: readonly Toast[], id: number): Toast[] {
  return toasts.filter((t) => t.id !== id);
}

export function achievementToast(achievement: { name: string; description: string }): ToastInput {
  return { title: `Achievement \u00b7 ${achievement.name}`, body: achievement.description, tone: "good" };
}
