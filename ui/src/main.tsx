import "@fontsource-variable/archivo/wdth.css";
import "./shared/styles/tokens.css";
import "./shared/styles/controls.css";
import "./shared/styles/frame.css";
import "./features/menu/menu.css";
import "./features/team/team.css";
import "./features/gameday/playtext.css";
import "./features/home/home.css";
import "./features/results/results.css";
import "./features/schedule/schedule.css";
import "./features/gameday/gameday.css";
import "./features/lineup/lineup.css";
import "./features/standings/standings.css";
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
