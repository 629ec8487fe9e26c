// The History screen as far as it is built: the Mount Rushmore and Awards views.
import { useState } from "react";
import { Segmented } from "../../shared/widgets/Segmented";
import { Screen } from "../frame/Screen";
import { RushmoreView } from "../rushmore/RushmoreView";
import { AwardsView } from "./AwardsView";

type HistoryTab = "rushmore" | "awards";

const TABS = [
  { value: "rushmore", label: "Mount Rushmore" },
  { value: "awards", label: "Awards" },
] as const;

export function HistoryScreen() {
  const [tab, setTab] = useState<HistoryTab>("rushmore");
  return (
    <Screen title="History" tools={<Segmented label="History" value={tab} options={TABS} onChange={setTab} />}>
      {tab === "rushmore" ? <RushmoreView /> : <AwardsView />}
    </Screen>
  );
}
