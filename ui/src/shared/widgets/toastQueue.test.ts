import { describe, expect, it } from "vitest";
import { addToast, type Toast } from "./toastQueue";

describe("toasts", () => {
  it("keeps the last three", () => {
    let toasts: Toast[] = [];
    for (let id = 1; id <= 4; id++) toasts = addToast(toasts, { id, title: `t${id}` });
    expect(toasts.map((t) => t.id)).toEqual([2, 3, 4]);
  });
});
