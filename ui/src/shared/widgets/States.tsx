import { errorText } from "../api/transport";
import { Button } from "./Button";

export function EmptyState({ title, text }: { title: string; text?: string }) {
  return (
    <div className="empty">
      <h3>{title}</h3>
      {text && <p>{text}</p>}
    </div>
  );
}

// Grey rows, each fainter than the one above.
export function Skeleton({ rows = 8 }: { rows?: number }) {
  return (
    <div className="skeleton" aria-label="Loading" role="status">
      {Array.from({ length: rows }, (_, i) => (
        <div key={i} style={{ opacity: 1 - i / (rows + 2) }} />
      ))}
    </div>
  );
}

// An error value shown as text, never as markup.
export function ErrorText({ error }: { error: unknown }) {
  if (error === null || error === undefined || error === "") return null;
  return (
    <p className="error" role="alert">
      {errorText(error)}
    </p>
  );
}

export function LoadError({ error, onRetry, label = "Retry" }: { error: unknown; onRetry: () => void; label?: string }) {
  return (
    <div className="load-error">
      <ErrorText error={error} />
      <Button size="small" onClick={onRetry}>
        {label}
      </Button>
    </div>
  );
}

// Problems that block a form, each on its own line.
export function ProblemList({ problems }: { problems: readonly string[] }) {
  if (problems.length === 0) return null;
  return (
    <ul className="problems">
      {problems.map((p) => (
        <li key={p} className="error">
          {p}
        </li>
      ))}
    </ul>
  );
}
