// The awards ceremony of the season just closed: fourteen steps, the nation's then the user's
// conference's, each announced in turn, with the rails of every step beside it and, at the end, the
// summary of what the user's program won. A ceremony seen to its end opens on its summary.
import "./awards.css";
import { useEffect, useRef, useState } from "react";
import { api } from "../../shared/api/client";
import type { AwardCeremony } from "../../shared/api/awardsAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useGameState, useVersion } from "../../shared/game/gameContext";
import { readKey, writeKey } from "../../shared/prefs/storage";
import { rewrite } from "../../shared/season/naming";
import { Button } from "../../shared/widgets/Button";
import { ConferenceLink } from "../../shared/widgets/Links";
import { ErrorText, Skeleton } from "../../shared/widgets/States";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { Screen } from "../frame/Screen";

import { CoachCard, PlayerCard, ScopeAwards, TeamsOfKind } from "./AwardCards";
import {
  ceremonySteps,
  coachFinalists,
  isContested,
  isPlayerStep,
  isShown,
  playerFinalists,
  programTally,
  revealedAwards,
  shownKey,
  stepAwards,
  stepWinner,
  userPlayers,
  type CeremonyStep,
} from "./ceremony";

const SUMMARY = -1;

function scopeName(view: AwardCeremony, step: CeremonyStep): string {
  return step.conference === null ? "National" : view.conference;
}

function StepPanel({ view, step, shown, userProgram }: { view: AwardCeremony; step: CeremonyStep; shown: boolean; userProgram: number | null }) {
  if (step.kind === "coach_of_year") {
    const coaches = coachFinalists(view, step);
    return (
      <section className="ceremony-step">
        <header className="step-head">
          <span>{scopeName(view, step)}</span>
          <h2>{step.label}</h2>
          <span>{shown ? "Winner" : `${coaches.length} finalists`}</span>
        </header>
        {coaches.length === 0 ? (
          <p className="muted">Not awarded</p>
        ) : (
          <div className="ceremony-cards">
            {coaches.map((c, i) => (
              <div key={c.coach_id} className="reveal" style={{ animationDelay: `${i * 120}ms` }}>
                <CoachCard
                  coach={c}
                  label={shown && c.rank === 1 ? "Winner" : undefined}
                  state={shown ? (c.rank === 1 ? "winner" : "out") : undefined}
                  mine={c.program_id === userProgram}
                />
              </div>
            ))}
          </div>
        )}
      </section>
    );
  }
  if (isPlayerStep(step)) {
    const finalists = playerFinalists(view, step);
    const winner = stepWinner(view, step);
    return (
      <section className="ceremony-step">
        <header className="step-head">
          <span>{scopeName(view, step)}</span>
          <h2>{step.label}</h2>
          <span>{shown ? "Winner" : `${finalists.length} finalists`}</span>
        </header>
        {finalists.length === 0 ? (
          <p className="muted">Not awarded</p>
        ) : (
          <div className="ceremony-cards">
            {finalists.map((f, i) => {
              const won = winner?.id === f.player_id;
              return (
                <div key={f.player_id} className="reveal" style={{ animationDelay: `${i * 120}ms` }}>
                  <PlayerCard
                    entry={f}
                    label={shown && won ? "Winner" : undefined}
                    state={shown ? (won ? "winner" : "out") : undefined}
                    mine={f.program_id === userProgram}
                  />
                </div>
              );
            })}
          </div>
        )}
      </section>
    );
  }
  return (
    <section className="ceremony-step">
      <h2>
        {scopeName(view, step)} · {step.label}
      </h2>
      <TeamsOfKind entries={stepAwards(view, step)} title={step.label} userProgram={userProgram} />
    </section>
  );
}

function Rails({
  view,
  steps,
  current,
  revealed,
  userProgram,
  onJump,
}: {
  view: AwardCeremony;
  steps: readonly CeremonyStep[];
  current: number;
  revealed: ReadonlySet<string>;
  userProgram: number | null;
  onJump: (index: number) => void;
}) {
  const onStage = steps[current]?.key ?? null;
  const rail = (conference: number | null) => (
    <nav className="ceremony-rail" aria-label={conference === null ? "National" : view.conference}>
      <h3>{conference === null ? "National" : view.conference}</h3>
      {steps.map((step, index) => {
        if (step.conference !== conference) return null;
        const shown = isShown(view, step, revealed, onStage);
        const winner = stepWinner(view, step);
        const team = step.kind === "team" || step.kind === "gold_glove" || step.kind === "silver_slugger";
        const mark = !shown ? "\u2014" : team ? "\u2713" : (winner?.name ?? "\u2014");
        return (
          <button key={step.key} type="button" className="rail-step" aria-current={index === current ? "step" : undefined} onClick={() => onJump(index)}>
            <span>{step.label}</span>
            <span className={shown && winner?.programId === userProgram ? "rail-winner mine" : "rail-winner"}>{mark}</span>
          </button>
        );
      })}
    </nav>
  );
  const revealedMine = userPlayers(revealedAwards(view, steps, revealed, onStage), userProgram ?? -1);
  const coachWins = steps
    .filter((s) => s.kind === "coach_of_year" && isShown(view, s, revealed, onStage))
    .map((s) => ({ step: s, winner: view.coach_finalists.find((c) => c.conference_id === s.conference && c.rank === 1) }))
    .filter((w) => w.winner && w.winner.program_id === userProgram);
  const count = revealedMine.length + coachWins.length;
  return (
    <aside className="ceremony-side">
      {rail(null)}
      {rail(view.conference_id)}
      {current !== SUMMARY && (
        <section className="your-honors">
          <h3>
            Your honors <span className="count">{count}</span>
          </h3>
          {count === 0 && <p className="muted">None yet</p>}
          <ul>
            {coachWins.map(({ step, winner }) => (
              <li key={step.key}>
                {step.conference === null ? "National" : "Conference"} {rewrite("Coach of the Year")} · {winner!.name}
              </li>
            ))}
            {revealedMine.map((p) => (
              <li key={p.playerId}>
                <strong>{p.name}</strong> {p.honors.join(" · ")}
              </li>
            ))}
          </ul>
        </section>
      )}
    </aside>
  );
}

function Summary({ view, userProgram }: { view: AwardCeremony; userProgram: number | null }) {
  const tally = programTally(view, userProgram ?? -1);
  const players = userPlayers(view.awards, userProgram ?? -1);
  const coachOfYear = (conference: number | null) => {
    const coach = view.coach_finalists.find((c) => c.conference_id === conference && c.rank === 1);
    return coach ? <CoachCard coach={coach} label={rewrite("Coach of the Year")} mine={coach.program_id === userProgram} /> : null;
  };
  return (
    <div className="ceremony-summary">
      <section>
        <h2>
          Your program <span className="count">{tally.honors}</span>
        </h2>
        <TileGrid columns={6}>
          <StatTile label="Honors" value={tally.honors} tone={tally.honors > 0 ? "good" : undefined} />
          <StatTile label="Player awards" value={tally.playerAwards} />
          <StatTile label={rewrite("All-Americans")} value={tally.allAmericans} />
          <StatTile label="All-Conference" value={tally.allConference} />
          <StatTile label={rewrite("Gold Gloves")} value={tally.goldGloves} />
          <StatTile label={rewrite("Silver Sluggers")} value={tally.silverSluggers} />
        </TileGrid>
        <div className="ceremony-cards">
          {tally.coachAwards.map((c) => (
            <CoachCard
              key={`${c.conference_id}`}
              coach={c}
              label={`${c.conference_id === null ? "National" : "Conference"} ${rewrite("Coach of the Year")}`}
              mine
            />
          ))}
        </div>
        {players.length === 0 ? (
          <p className="muted">No honors this year</p>
        ) : (
          <div className="ceremony-cards">
            {players.map((p) => (
              <PlayerCard key={p.playerId} entry={p.entry} mine honors={p.honors} />
            ))}
          </div>
        )}
      </section>
      <section>
        <h2>National</h2>
        <ScopeAwards awards={view.awards} conference={null} userProgram={userProgram} between={coachOfYear(null)} />
      </section>
      <section>
        <h2>
          {view.conference} <ConferenceLink conference={view.conference_id} name={view.conference} />
        </h2>
        <ScopeAwards
          awards={view.awards}
          conference={view.conference_id}
          name={view.conference}
          userProgram={userProgram}
          between={coachOfYear(view.conference_id)}
        />
      </section>
    </div>
  );
}

function Ceremony({ view, year, saveId, userProgram }: { view: AwardCeremony; year: number; saveId: string; userProgram: number | null }) {
  const steps = ceremonySteps(view.conference_id);
  const seen = readKey(shownKey(saveId, year)) === "1";
  const [current, setCurrent] = useState(seen ? SUMMARY : 0);
  const [revealed, setRevealed] = useState<ReadonlySet<string>>(() => new Set(seen ? steps.map((s) => s.key) : []));
  const primary = useRef<HTMLButtonElement>(null);

  useEffect(() => {
    primary.current?.focus();
  }, [current, revealed]);
  useEffect(() => {
    if (current === SUMMARY) writeKey(shownKey(saveId, year), "1");
  }, [current, saveId, year]);

  const reveal = (key: string) => setRevealed((r) => new Set([...r, key]));
  const step = current === SUMMARY ? null : steps[current]!;
  const move = (index: number) => setCurrent(index >= steps.length ? SUMMARY : index);
  const contested = step ? isContested(view, step, revealed) : false;

  const controls = step ? (
    <div className="ceremony-controls">
      <span className="muted">
        {current + 1} of {steps.length}
      </span>
      <Button
        onClick={() => {
          setRevealed(new Set(steps.map((s) => s.key)));
          setCurrent(SUMMARY);
        }}
      >
        Skip to Winners
      </Button>
      {contested ? (
        <>
          <Button
            onClick={() => {
              reveal(step.key);
              move(current + 1);
            }}
          >
            Skip
          </Button>
          <Button ref={primary} variant="primary" onClick={() => reveal(step.key)}>
            Announce Winner
          </Button>
        </>
      ) : (
        <Button
          ref={primary}
          variant="primary"
          onClick={() => {
            reveal(step.key);
            move(current + 1);
          }}
        >
          {current + 1 < steps.length ? `Next: ${steps[current + 1]!.label}` : "All Winners"}
        </Button>
      )}
    </div>
  ) : (
    <div className="ceremony-controls">
      <Button
        ref={primary}
        onClick={() => {
          setRevealed(new Set());
          setCurrent(0);
        }}
      >
        Replay
      </Button>
    </div>
  );

  return (
    <div className="ceremony">
      <div className="ceremony-main">
        {controls}
        {step ? (
          <StepPanel view={view} step={step} shown={isShown(view, step, revealed, step.key)} userProgram={userProgram} />
        ) : (
          <Summary view={view} userProgram={userProgram} />
        )}
      </div>
      <Rails view={view} steps={steps} current={current} revealed={revealed} userProgram={userProgram} onJump={(i) => setCurrent(i)} />
    </div>
  );
}

export function CeremonyScreen() {
  const game = useGameState();
  const version = useVersion();
  const ceremony = useLoad(() => api().awardCeremony({ year: game.year }), [game.year, version]);
  if (ceremony.error !== undefined) {
    return (
      <Screen title="Awards">
        <ErrorText error={ceremony.error} />
      </Screen>
    );
  }
  if (!ceremony.data) {
    return (
      <Screen title="Awards">
        <Skeleton rows={8} />
      </Screen>
    );
  }
  return (
    <Screen title={`${game.year} Awards`}>
      <Ceremony
        key={`${game.save_id}:${game.year}:${version}`}
        view={ceremony.data}
        year={game.year}
        saveId={game.save_id}
        userProgram={game.user_program_id}
      />
    </Screen>
  );
}
