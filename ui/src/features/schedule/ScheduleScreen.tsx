// The Schedule view: the season schedule, and in the preseason the series view of the
// non-conference slate with the season schedule one switch away.
import "./schedule.css";
import { useState } from "react";
import { Segmented } from "../../shared/widgets/Segmented";
import { useGameState } from "../../shared/game/gameContext";
import { SeasonSchedule } from "./SeasonSchedule";
import { SeriesView } from "./SeriesView";

type ScheduleView = "series" | "games";

function PreseasonSchedule() {
  const [view, setView] = useState<ScheduleView>("series");
  const toggle = (
    <Segmented<ScheduleView>
      label="Schedule view"
      value={view}
      onChange={setView}
      options={[
        { value: "series", label: "Series" },
        { value: "games", label: "Games" },
      ]}
    />
  );
  return view === "series" ? <SeriesView tools={toggle} /> : <SeasonSchedule tools={toggle} />;
}

export function ScheduleScreen() {
  const state = useGameState();
  return state.phase === "preseason" ? <PreseasonSchedule /> : <SeasonSchedule />;
}
