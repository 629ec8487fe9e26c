// Component tests of a screen inside the real in-game shell: the shell in its notice area on a
// game state, and the clean-up after each test (the page, the stand-in backend, local storage).
import { cleanup, render } from "@testing-library/react";
import { afterEach, beforeEach } from "vitest";
import { setApi } from "../../shared/api/client";
import type { GameState } from "../../shared/api/saveAnswers";
import { Shell } from "./Shell";
import { ToastArea } from "../../shared/widgets/Toasts";

export function renderShell(state: GameState) {
  return render(
    <ToastArea>
      <Shell state={state} onState={() => {}} onMainMenu={() => {}} />
    </ToastArea>,
  );
}

// Hints off before each test; the page, the backend and local storage cleared after it.
export function setUpShellTests() {
  beforeEach(() => localStorage.setItem("hints.off", "1"));
  afterEach(() => {
    cleanup();
    setApi(null);
    localStorage.clear();
  });
}
