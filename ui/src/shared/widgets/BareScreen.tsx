import type { ReactNode } from "react";

// A screen outside the in-game shell (League Setup, Choose a Program): one column without sidebar,
// its header with eyebrow, title and controls, and a side panel.
export function BareScreen({
  eyebrow,
  title,
  controls,
  side,
  children,
}: {
  eyebrow: ReactNode;
  title: string;
  controls: ReactNode;
  side: ReactNode;
  children: ReactNode;
}) {
  return (
    <div className="frame bare">
      <div className="frame-body">
        <main className="screen">
          <header className="screen-head">
            <div className="titles">
              <p className="eyebrow">{eyebrow}</p>
              <h1 className="title">{title}</h1>
            </div>
            {controls}
          </header>
          {children}
        </main>
        {side}
      </div>
    </div>
  );
}
