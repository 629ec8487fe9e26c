// A titled card of the career and evaluation screens, with an optional count beside its title.
import type { ReactNode } from "react";

export function CareerSection({ title, count, aside, children }: { title: string; count?: number; aside?: ReactNode; children: ReactNode }) {
  return (
    <section className="career-card" aria-label={title}>
      <header>
        <h2>
          {title}
          {count !== undefined && <span className="faint num"> {count}</span>}
        </h2>
        {aside}
      </header>
      {children}
    </section>
  );
}
