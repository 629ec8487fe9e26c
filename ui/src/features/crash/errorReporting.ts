// Script errors and unhandled rejections go to the application log; failures to log are ignored.
import { api } from "../../shared/api/client";

function withStack(message: string, stack: string | undefined): string {
  return stack ? `${message}\n${stack}` : message;
}

export function rejectionMessage(reason: unknown): string {
  if (reason instanceof Error) return `unhandled: ${withStack(reason.message, reason.stack)}`;
  return `unhandled: ${String(reason)}`;
}

let installed = false;

export function installErrorReporting(): void {
  if (installed) return;
  installed = true;
  const log = (message: string) => {
    try {
      api()
        .logError({ message })
        .catch(() => {});
    } catch {
      // ignored
    }
  };
  window.addEventListener("error", (event) => {
    const error = event.error as unknown;
    log(error instanceof Error ? withStack(error.message, error.stack) : event.message);
  });
  window.addEventListener("unhandledrejection", (event) => log(rejectionMessage(event.reason)));
}
