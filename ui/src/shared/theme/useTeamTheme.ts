import { useEffect } from "react";
import { applyTeamTheme, type Colors } from "./teamTheme";

// While the calling screen is shown the document root carries the colours' five variables;
// they are reapplied only when a colour text changes and removed when the screen goes.
export function useTeamTheme(colors: Colors | null | undefined): void {
  const primary = colors?.primary;
  const secondary = colors?.secondary;
  useEffect(() => {
    if (primary === undefined || secondary === undefined) return;
    applyTeamTheme({ primary, secondary });
    return () => applyTeamTheme(null);
  }, [primary, secondary]);
}
