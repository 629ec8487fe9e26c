// Component tests of a screen inside the real in-game shell: the shell in its notice area on a
// game state, and the clean-up after each test (the page, the stand-in backend, local storage).
import { cleanup, render } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeEach } from "vitest";
import { setApi } from "../../shared/api/client";
import type { GameState } from "../../shared/api/saveAnswers";
import { Shell } from "./Shell";
import { ToastArea } from "../../shared/widgets/Toasts";

// The shell on a game state that stays as given, or (`follows`) that takes each state the shell
// applies, as the application does.
export function renderShell(state: GameState, { follows = false }: { follows?: boolean } = {}) {
  return render(<ToastArea>{follows ? <Following first={state} /> : <Shell state={state} onState={() => {}} onMainMenu={() => {}} />}</ToastArea>);
}

function Following({ first }: { first: GameState }) {
  const [state, setState] = useState(first);
  return <Shell state={state} onState={setState} onMainMenu={() => {}} />;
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
