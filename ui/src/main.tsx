import "@fontsource-variable/archivo/wdth.css";
import "./styles/tokens.css";
import "./styles/controls.css";
import "./styles/frame.css";
import "./styles/menu.css";
import "./styles/team.css";
import "./styles/playtext.css";
import "./styles/home.css";
import "./styles/results.css";
import "./styles/schedule.css";
import "./styles/gameday.css";
import "./styles/lineup.css";
import "./styles/standings.css";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { ErrorBoundary } from "./app/CrashScreen";
import { installErrorReporting } from "./app/errorReporting";
import { Root } from "./app/Root";

installErrorReporting();
createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <ErrorBoundary>
      <Root />
    </ErrorBoundary>
  </StrictMode>,
);
