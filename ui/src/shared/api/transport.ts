// How a command reaches the backend: the desktop window's script-message bridge when the page runs
// inside the window, otherwise the development bridge over HTTP on the page's own origin, with the
// key the page was opened with (/?key=KEY).
//
// Window: window.webkit.messageHandlers.bridge.postMessage(JSON.stringify({cmd, args})) returns a
// promise that resolves with the command's result as its JSON text and rejects with the backend's
// error text. The message goes as text: the window receives text as one string, where an object
// would first be built whole in the window's own process.
// HTTP: POST /invoke/<cmd> with the argument object as body and the header X-Bridge-Key; 200
// answers the JSON result, 400 the error text as a JSON string.

export type Transport = (cmd: string, args: Record<string, unknown>) => Promise<unknown>;

// The name of the window's message handler (registered by the desktop program).
export const WINDOW_HANDLER = "bridge";

// A failed command: its message is the backend's error text, shown to the user as it comes.
export class CommandError extends Error {
  constructor(text: string) {
    super(text);
    this.name = "CommandError";
  }
}

// Any error value turned into the text the user sees.
export function errorText(error: unknown): string {
  if (error instanceof Error) return error.message;
  if (typeof error === "string") return error;
  try {
    return JSON.stringify(error) ?? String(error);
  } catch {
    return String(error);
  }
}

interface MessageHandler {
  postMessage(message: unknown): Promise<unknown>;
}

function windowHandler(): MessageHandler | null {
  const webkit = (globalThis as { webkit?: { messageHandlers?: Record<string, MessageHandler | undefined> } }).webkit;
  return webkit?.messageHandlers?.[WINDOW_HANDLER] ?? null;
}

// The window answers the command's JSON text; a refusal rejects with the error text. A reply that
// is already a value, or a text that is no JSON, is taken as it is.
export function windowTransport(handler: MessageHandler): Transport {
  return async (cmd, args) => {
    let reply: unknown;
    try {
      reply = await handler.postMessage(JSON.stringify({ cmd, args }));
    } catch (error) {
      throw new CommandError(errorText(error));
    }
    if (typeof reply !== "string") return reply;
    try {
      return JSON.parse(reply);
    } catch {
      return reply;
    }
  };
}

export function httpTransport(key: string, fetcher: typeof fetch = (...a) => fetch(...a)): Transport {
  return async (cmd, args) => {
    let response: Response;
    try {
      response = await fetcher(`/invoke/${encodeURIComponent(cmd)}`, {
        method: "POST",
        headers: { "Content-Type": "application/json", "X-Bridge-Key": key },
        body: JSON.stringify(args),
      });
    } catch (error) {
      throw new CommandError(errorText(error));
    }
    const text = await response.text();
    let value: unknown;
    try {
      value = text === "" ? null : JSON.parse(text);
    } catch {
      value = text;
    }
    if (response.ok) return value;
    throw new CommandError(typeof value === "string" && value !== "" ? value : `request failed with status ${response.status}`);
  };
}

export function pageKey(search: string = globalThis.location?.search ?? ""): string {
  return new URLSearchParams(search).get("key") ?? "";
}

export function defaultTransport(): Transport {
  const handler = windowHandler();
  return handler ? windowTransport(handler) : httpTransport(pageKey());
}
