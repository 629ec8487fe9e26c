// The Scoreboard: every game of a week as score cards, filtered by day, conference and team, with
// the box score of the chosen final game beside them.
import "./results.css";
import { useMemo, useState } from "react";
import { api } from "../../shared/api/client";
import type { StandingsConference } from "../../shared/api/standingsAnswers";
import { SearchInput } from "../../shared/widgets/Inputs";
import { ConferenceLink } from "../../shared/widgets/Links";
import { Segmented } from "../../shared/widgets/Segmented";
import { Select, type SelectOption } from "../../shared/widgets/Select";
import { EmptyState, LoadError, Skeleton } from "../../shared/widgets/States";
import { useLoad } from "../../shared/api/useLoad";
import { plural } from "../../shared/format/format";
import { weekShown } from "../../shared/season/phases";
import { useGameState, useVersion } from "../../shared/game/gameContext";
import { Screen } from "../frame/Screen";
import { BoxScorePanel } from "./BoxScorePanel";
import { ScoreCard } from "./ScoreCard";
import { conferenceOf, filterGames, gameDays, shownGame } from "./scoreboard";

const WEEKS: SelectOption<number>[] = Array.from({ length: 14 }, (_, i) => ({ value: i + 1, label: `Week ${i + 1}` }));
const ALL = "";

function conferenceOptions(standings: readonly StandingsConference[], mine: string | null): SelectOption<string>[] {
  return [
    { value: ALL, label: "All conferences" },
    ...standings.map((c) => ({ value: c.abbrev, label: c.name, sub: c.abbrev === mine ? "Yours" : undefined })),
  ];
}

export function ScoreboardScreen() {
  const state = useGameState();
  const version = useVersion();
  const user = state.user_program_id;
  const [week, setWeek] = useState(() => weekShown(state));
  const [day, setDay] = useState<string>(ALL);
  const [conference, setConference] = useState<string | null>(null);
  const [search, setSearch] = useState("");
  const [picked, setPicked] = useState<number | null>(null);

  const games = useLoad(() => api().nationalGames({ week }), [week, version]);
  const standings = useLoad(() => api().standings(), [version]);
  const conferences = useMemo(() => conferenceOf(standings.data ?? []), [standings.data]);
  const mine = user !== null ? (conferences.get(user) ?? null) : null;
  // The user's conference until another is chosen; "" stands for all conferences.
  const chosen = conference ?? mine ?? ALL;

  const list = games.data ?? [];
  const days = gameDays(list);
  const shown = filterGames(list, { day: day === ALL ? null : day, conference: chosen === ALL ? null : chosen, search }, conferences);
  const box = shownGame(shown, picked, user);
  const chosenConference = standings.data?.find((c) => c.abbrev === chosen);

  const changeWeek = (w: number) => {
    setWeek(w);
    setDay(ALL);
  };

  let body;
  if (games.error !== undefined) body = <LoadError error={games.error} onRetry={games.retry} />;
  else if (!games.data) body = <Skeleton />;
  else if (shown.length === 0) body = <EmptyState title="No games match" />;
  else
    body = (
      <div className="score-grid">
        {shown.map((g) => (
          <ScoreCard key={g.id} game={g} userProgramId={user} selected={g.id === box?.id} onSelect={(picked) => setPicked(picked.id)} />
        ))}
      </div>
    );

  const detail = !games.data ? null : box ? <BoxScorePanel gameId={box.id} /> : <EmptyState title="No results in view" />;

  return (
    <Screen title="Scoreboard" tools={<Select label="Week" value={week} options={WEEKS} onChange={changeWeek} compact />} detail={detail}>
      <div className="toolbar row scoreboard-tools">
        <Segmented label="Day" value={day} options={[{ value: ALL, label: "All" }, ...days.map((d) => ({ value: d, label: d }))]} onChange={setDay} />
        {standings.error !== undefined ? (
          <LoadError error={standings.error} onRetry={standings.retry} />
        ) : (
          <Select label="Conference" value={chosen} options={conferenceOptions(standings.data ?? [], mine)} onChange={setConference} />
        )}
        <SearchInput value={search} onChange={setSearch} placeholder="Find a team" />
        {chosenConference && <ConferenceLink conference={chosenConference.abbrev} name={chosenConference.name} />}
        {games.data && <span className="muted">{plural(shown.length, "game", "games")}</span>}
      </div>
      {body}
    </Screen>
  );
}
