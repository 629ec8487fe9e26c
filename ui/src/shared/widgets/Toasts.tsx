import { createContext, useCallback, useContext, useEffect, useRef, useState, type ReactNode } from "react";
import { useNavigationPosition } from "../prefs/useNavigationPosition";
import { addToast, removeToast, TOAST_LIFETIME_MS, type Toast, type ToastInput } from "./toastQueue";

type Notify = (toast: ToastInput) => void;

const ToastContext = createContext<Notify>(() => {});

export function useToast(): Notify {
  return useContext(ToastContext);
}

function ToastItem({ toast, onClose }: { toast: Toast; onClose: () => void }) {
  const timer = useRef<number | undefined>(undefined);
  const close = useRef(onClose);
  close.current = onClose;

  const start = useCallback(() => {
    if (toast.hold) return;
    window.clearTimeout(timer.current);
    timer.current = window.setTimeout(() => close.current(), TOAST_LIFETIME_MS);
  }, [toast.hold]);
  const stop = () => window.clearTimeout(timer.current);

  useEffect(() => {
    start();
    return stop;
  }, [start]);

  return (
    <div className={`toast${toast.tone ? ` ${toast.tone}` : ""}`} role="status" onMouseEnter={stop} onMouseLeave={start}>
      <div className="toast-title">{toast.title}</div>
      {toast.body && <div className="toast-body">{toast.body}</div>}
      <button type="button" className="btn quiet small close" aria-label="Dismiss" title="Dismiss" onClick={onClose}>
        ×
      </button>
    </div>
  );
}

// A notice area: at most three toasts, each closing itself after 4.2 s unless held or hovered.
export function ToastArea({ children, sidebar }: { children: ReactNode; sidebar?: boolean }) {
  const position = useNavigationPosition();
  const [toasts, setToasts] = useState<Toast[]>([]);
  const nextId = useRef(1);
  const notify = useCallback<Notify>((input) => {
    const toast = { ...input, id: nextId.current++ };
    setToasts((list) => addToast(list, toast));
  }, []);

  return (
    <ToastContext.Provider value={notify}>
      {children}
      <div className={`toasts${sidebar && position === "left" ? " beside-sidebar" : ""}`} aria-live="polite">
        {toasts.map((t) => (
          <ToastItem key={t.id} toast={t} onClose={() => setToasts((list) => removeToast(list, t.id))} />
        ))}
      </div>
    </ToastContext.Provider>
  );
}
