import { Component, useEffect, useState, type ErrorInfo, type ReactNode } from "react";
import { api } from "../../shared/api/client";
import { Button } from "../../shared/widgets/Button";

function crashDetail(error: Error, info: ErrorInfo): string {
  return `${error.stack ?? ""}\n\nComponents:${info.componentStack ?? ""}`;
}

export function CrashScreen({ message, detail }: { message: string; detail: string }) {
  const [report, setReport] = useState<string | null>(null);
  const [copied, setCopied] = useState(false);

  useEffect(() => {
    api()
      .reportCrash({ message, detail })
      .then(
        (text) => setReport(typeof text === "string" ? text : `${message}\n\n${detail}`),
        () => setReport(`${message}\n\n${detail}`),
      );
  }, [message, detail]);

  return (
    <div className="crash" role="alert">
      <p className="eyebrow">Error</p>
      <h1 className="title">Something broke.</h1>
      <p>A report was saved to the logs folder. Your save is intact up to the last completed action.</p>
      <pre>{report ?? "Writing the report…"}</pre>
      <div className="row">
        <Button
          disabled={report === null}
          onClick={() =>
            navigator.clipboard?.writeText(report ?? "").then(
              () => setCopied(true),
              () => {},
            )
          }
        >
          {copied ? "Copied" : "Copy Report"}
        </Button>
        <Button
          onClick={() =>
            api()
              .openFolder({ kind: "logs" })
              .catch(() => {})
          }
        >
          Open Logs Folder
        </Button>
        <Button
          variant="primary"
          onClick={() =>
            api()
              .closeSave()
              .catch(() => {})
              .finally(() => window.location.reload())
          }
        >
          Main Menu
        </Button>
      </div>
    </div>
  );
}

interface BoundaryState {
  failed: boolean;
  crash: { message: string; detail: string } | null;
}

// Around the whole interface: a rendering failure replaces everything with the crash screen.
export class ErrorBoundary extends Component<{ children: ReactNode }, BoundaryState> {
  override state: BoundaryState = { failed: false, crash: null };

  static getDerivedStateFromError(): Partial<BoundaryState> {
    return { failed: true };
  }

  override componentDidCatch(error: unknown, info: ErrorInfo): void {
    const e = error instanceof Error ? error : new Error(String(error));
    this.setState({ crash: { message: e.message, detail: crashDetail(e, info) } });
  }

  override render() {
    if (this.state.crash) return <CrashScreen {...this.state.crash} />;
    if (this.state.failed) return null;
    return this.props.children;
  }
}
