import "@fontsource-variable/archivo/wdth.css";
import "./shared/styles/tokens.css";
import "./shared/styles/controls.css";
import "./shared/styles/frame.css";
import "./shared/styles/layout.css";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { ErrorBoundary } from "./features/crash/CrashScreen";
import { installErrorReporting } from "./features/crash/errorReporting";
import { Root } from "./Root";

installErrorReporting();
createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <ErrorBoundary>
      <Root />
    </ErrorBoundary>
  </StrictMode>,
);
