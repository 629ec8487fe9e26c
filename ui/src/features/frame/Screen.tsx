import type { ReactNode } from "react";
import { headerLine } from "../../shared/season/phases";
import { useGameState, useUserTeam } from "../../shared/game/gameContext";
import { PhaseActions } from "./PhaseActions";

// A screen of the in-game shell: the header line as eyebrow, the title, the phase actions, then
// the screen's own content; `wash` tints the top of the frame body with a school's colour. `tools`
// are controls of the screen that sit in the header beside the phase actions; `eyebrow` adds the
// screen's own words to the header line. With `oneLineHead` the header keeps its buttons beside the
// titles however narrow the window, the titles cut short (whole in their tooltip) where they must be.
export function Screen({
  title,
  children,
  detail,
  tools,
  eyebrow,
  oneLineHead = false,
}: {
  title: ReactNode;
  children: ReactNode;
  detail?: ReactNode;
  tools?: ReactNode;
  eyebrow?: string;
  oneLineHead?: boolean;
}) {
  const state = useGameState();
  const { standingsRow } = useUserTeam();
  const line = [headerLine(state, standingsRow), eyebrow].filter(Boolean).join(" \u00b7 ");
  return (
    <>
      <main className="screen">
        <header className={oneLineHead ? "screen-head one-line" : "screen-head"}>
          <div className="titles">
            <p className="eyebrow" data-testid="header-line" title={oneLineHead ? line : undefined}>
              {line}
            </p>
            <h1 className="title" title={oneLineHead && typeof title === "string" ? title : undefined}>
              {title}
            </h1>
          </div>
          {tools && <div className="screen-tools">{tools}</div>}
          <PhaseActions />
        </header>
        {children}
      </main>
      {detail && <aside className="detail">{detail}</aside>}
    </>
  );
}
