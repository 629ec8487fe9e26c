// The program or conference page the in-game shell shows, and the conference page's tab, which the
// shell keeps so that Back returns to it.
import { createContext, useContext } from "react";

export interface ShownPage {
  program: number | null;
  conference: string | null;
  tab: string;
}

export const ShownPageContext = createContext<ShownPage>({ program: null, conference: null, tab: "overview" });

export function useShownPage(): ShownPage {
  return useContext(ShownPageContext);
}
