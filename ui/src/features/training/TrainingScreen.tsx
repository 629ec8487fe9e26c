// The Training screen: the preseason's training picks spent one rating at a time on the returning
// players, with the picks made so far on each row and the chosen player's ratings to train.
import "./training.css";
import { useState } from "react";
import { api } from "../../shared/api/client";
import { useLoad } from "../../shared/api/useLoad";
import type { RosterPlayer, TrainingPick, TrainingSummary } from "../../shared/api/teamAnswers";
import { useGameActions, useUserTeam, useVersion } from "../../shared/game/gameContext";
import { Button } from "../../shared/widgets/Button";
import type { Column } from "../../shared/widgets/DataTable";
import { EmptyState, ErrorText, LoadError, Skeleton } from "../../shared/widgets/States";
import { Meter } from "../../shared/widgets/Tiles";
import { Screen } from "../frame/Screen";
import { PlayerCard } from "../team/PlayerCard";
import { NAME_COLUMN, OVR_COLUMN, POS_COLUMN, POT_COLUMN, YR_COLUMN } from "../team/playerColumns";
import { playerName } from "../team/roster";
import { GroupSwitch, GroupTable, useGroups } from "../team/rosterGroups";
import { gainToast, pickTag, picksLeft, picksLeftText, picksOf, ratingButtons, signedGain, trainButtonText, trainees } from "./training";

function columns(picks: readonly TrainingPick[]): Column<RosterPlayer>[] {
  return [
    POS_COLUMN,
    NAME_COLUMN,
    YR_COLUMN,
    OVR_COLUMN,
    POT_COLUMN,
    {
      key: "trained",
      label: "Trained",
      width: 180,
      render: (p) => (
        <span className="pick-tags">
          {picksOf(picks, p.id).map((pick) => (
            <span key={pick.rating} className="chip pick-tag">
              {pickTag(pick)}
            </span>
          ))}
        </span>
      ),
    },
  ];
}

function TrainPanel({ player, summary }: { player: RosterPlayer; summary: TrainingSummary }) {
  const shell = useGameActions();
  // The panel is keyed by player, so a new player starts with no choice.
  const [choice, setChoice] = useState<number | null>(null);
  const [busy, setBusy] = useState(false);
  const [refusal, setRefusal] = useState<unknown>(null);
  const left = picksLeft(summary);
  const buttons = ratingButtons(player, summary.picks, busy || left <= 0);
  const chosen = choice === null ? null : (buttons[choice] ?? null);

  const train = async () => {
    if (!chosen) return;
    setBusy(true);
    setRefusal(null);
    try {
      const gain = await api().train({ playerId: player.id, rating: chosen.index });
      setChoice(null);
      shell.toast(gainToast(chosen.label, gain, playerName(player)));
      shell.bumpVersion();
    } catch (error) {
      setRefusal(error);
    } finally {
      setBusy(false);
    }
  };

  return (
    <PlayerCard player={player} ratings={false}>
      <h3>Train</h3>
      <div className="train-buttons" role="group" aria-label="Train">
        {buttons.map((b) => (
          <button
            key={b.index}
            type="button"
            className={["train-rating", b.off ? "off" : "", b.done !== null ? "done" : "", chosen?.index === b.index ? "chosen" : ""].filter(Boolean).join(" ")}
            title={b.title}
            aria-pressed={chosen?.index === b.index}
            disabled={b.disabled}
            onClick={() => setChoice(chosen?.index === b.index ? null : b.index)}
          >
            <span className="short">{b.short}</span>
            {b.done !== null ? (
              <span className="num">{`\u2713 ${signedGain(b.done)} \u00b7 ${Math.round(b.value)}`}</span>
            ) : (
              <span className="num">{Math.round(b.value)}</span>
            )}
          </button>
        ))}
      </div>
      <footer className="train-foot">
        <p className="muted">{picksLeftText(summary)}</p>
        <Button variant="primary" size="large" busy={busy} disabled={!chosen || left <= 0} onClick={train}>
          {trainButtonText(chosen?.label ?? null, left)}
        </Button>
        <ErrorText error={refusal} />
      </footer>
    </PlayerCard>
  );
}

export function TrainingScreen() {
  const version = useVersion();
  const { roster } = useUserTeam();
  const { group, setGroup, clicked, click } = useGroups();
  const summary = useLoad(() => api().training(), [version]);
  const hitters = roster ? trainees(roster, "hitters") : [];
  const pitchers = roster ? trainees(roster, "pitchers") : [];
  const shown = group === "pitchers" ? pitchers : hitters;
  const player = shown.find((p) => p.id === clicked) ?? shown[0] ?? null;

  let body;
  if (summary.error !== undefined) body = <LoadError error={summary.error} onRetry={summary.retry} />;
  else if (!roster || !summary.data) body = <Skeleton />;
  else if (shown.length === 0) body = <EmptyState title="No players" text="No returning players in this group." />;
  else body = <GroupTable group={group} rows={shown} columns={columns(summary.data.picks)} selected={player?.id ?? null} onSelect={click} />;

  return (
    <Screen
      title="Training"
      tools={<GroupSwitch group={group} onChange={setGroup} counts={[hitters.length, pitchers.length]} />}
      detail={player && summary.data && <TrainPanel key={player.id} player={player} summary={summary.data} />}
    >
      {summary.data && <Meter label="Training picks" value={summary.data.used} max={summary.data.max} ticks />}
      {body}
    </Screen>
  );
}
