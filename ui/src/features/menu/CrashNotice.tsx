// The notice of a crash in the last session, with its report to copy, the logs folder and Dismiss.
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { CrashNotice as Crash } from "../../shared/api/saveAnswers";
import { Button } from "../../shared/widgets/Button";
import { useLoad } from "../../shared/api/useLoad";

export function CrashNotice() {
  const crash = useLoad<Crash | null>(() => api().lastCrash(), []);
  const [dismissed, setDismissed] = useState(false);
  const [copied, setCopied] = useState(false);
  if (!crash.data || dismissed) return null;
  const report = crash.data.report;
  return (
    <section className="crash-notice" role="status">
      <p>
        <strong>The game closed unexpectedly last time.</strong> A report was saved.
      </p>
      <div className="row">
        <Button
          size="small"
          onClick={() =>
            navigator.clipboard.writeText(report).then(
              () => setCopied(true),
              () => {},
            )
          }
        >
          {copied ? "Copied" : "Copy Report"}
        </Button>
        <Button
          size="small"
          onClick={() =>
            api()
              .openFolder({ kind: "logs" })
              .catch(() => {})
          }
        >
          Open Folder
        </Button>
        <Button
          size="small"
          variant="quiet"
          onClick={() => {
            setDismissed(true);
            api()
              .dismissCrash()
              .catch(() => {});
          }}
        >
          Dismiss
        </Button>
      </div>
    </section>
  );
}
