// The Postseason screen: the user's run through his brackets, the national champion, and every
// bracket by stage with the field's tree from the first round to the champion.
import "./postseason.css";
import { useEffect, useState } from "react";
import { api } from "../../shared/api/client";
import type { Rules } from "../../shared/api/leagueAnswers";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import { ConferenceLink, SchoolLink } from "../../shared/widgets/Links";
import { EmptyState, LoadError, Skeleton } from "../../shared/widgets/States";
import { useLoad } from "../../shared/api/useLoad";
import { DEFAULT_RULES } from "../../shared/season/leagueRules";
import { useGameState, useVersion } from "../../shared/game/gameContext";
import { BoxScorePanel } from "../results/BoxScorePanel";
import { Screen } from "../frame/Screen";
import { useShellLinks } from "../../shared/game/shellLinks";
import { BracketRow, OpenBracket, RulesInfo } from "./BracketViews";
import {
  bracketConference,
  hasTeam,
  nationalChampion,
  nextPostseasonGame,
  runStatus,
  runTitle,
  stageTab,
  stageTabs,
  startTab,
  stepLabel,
  tabBrackets,
  teamState,
  userBrackets,
  userStanding,
  type Tab,
} from "./brackets";
import { FieldTree } from "./FieldTree";
import { bracketTip, stageTip } from "./rulesTips";
import type { Bracket } from "../../shared/api/postseasonAnswers";
import { Trophy } from "../../shared/widgets/Trophy";

export function PostseasonScreen() {
  const state = useGameState();
  const version = useVersion();
  const user = state.user_program_id;
  const loaded = useLoad(() => api().brackets(), [version]);
  const schedule = useLoad(
    () =>
      user === null
        ? Promise.resolve([])
        : api()
            .schedule({ programId: user })
            .catch((): ScheduleGame[] => []),
    [user, version],
  );
  const rulesLoad = useLoad(() => api().leagueRules(), [version]);
  const rules = rulesLoad.data ?? DEFAULT_RULES;
  const [boxGame, setBoxGame] = useState<number | null>(null);

  const brackets = loaded.data;
  let body;
  if (loaded.error) body = <LoadError error={loaded.error} onRetry={loaded.retry} />;
  else if (!brackets) body = <Skeleton />;
  else if (brackets.length === 0) body = <EmptyState title="Postseason not started" />;
  else
    body = (
      <>
        <ChampionBand brackets={brackets} />
        <YourRun brackets={brackets} rules={rules} next={nextPostseasonGame(schedule.data ?? [])} onGame={setBoxGame} />
        <StageTabs brackets={brackets} rules={rules} onGame={setBoxGame} />
      </>
    );

  return (
    <Screen title="Postseason" detail={boxGame !== null && <BoxScorePanel gameId={boxGame} onClose={() => setBoxGame(null)} />}>
      <div className="postseason">{body}</div>
    </Screen>
  );
}

function ChampionBand({ brackets }: { brackets: readonly Bracket[] }) {
  const { schools } = useShellLinks();
  const champion = nationalChampion(brackets);
  if (!champion) return null;
  const school = schools.get(champion.program_id);
  return (
    <section className="champion-band" aria-label="National Champion">
      <Trophy size={36} />
      <div>
        <div className="eyebrow">National Champion</div>
        <h2>
          <SchoolLink programId={champion.program_id}>{champion.school}</SchoolLink> {school?.nickname && <span className="nickname">{school.nickname}</span>}
        </h2>
        <div className="num">{`${champion.w}-${champion.l}`}</div>
      </div>
    </section>
  );
}

function YourRun({ brackets, rules, next, onGame }: { brackets: readonly Bracket[]; rules: Rules; next: ScheduleGame | null; onGame: (id: number) => void }) {
  const state = useGameState();
  const user = state.user_program_id;
  const mine = userBrackets(brackets, user);
  const [chosen, setChosen] = useState<number | null>(null);
  const step = mine.find((b) => b.id === chosen) ?? mine[mine.length - 1];
  const standing = userStanding(state.standing, brackets, user);

  return (
    <section className="your-run" aria-label="Your run">
      <h2>{runTitle(mine, user)}</h2>
      <p className="run-status">{runStatus({ standing, brackets, user, next })}</p>
      {mine.length > 0 && (
        <div className="run-steps" role="group" aria-label="Your brackets">
          {mine.map((b) => {
            const team = b.teams.find((t) => t.program_id === user)!;
            const state = teamState(b, user!);
            return (
              <button key={b.id} type="button" className="run-step" aria-pressed={b.id === step?.id} onClick={() => setChosen(b.id)}>
                <span>{stepLabel(b)}</span> <span className="num">{`${team.w}-${team.l}`}</span>{" "}
                <span className={state === "Won" ? "good" : state === "Out" ? "bad" : "muted"}>{state}</span>
              </button>
            );
          })}
        </div>
      )}
      {step && (
        <div className="run-bracket">
          <h3>
            {step.stage === "conference" ? <ConferenceLink conference={bracketConference(step)}>{step.name}</ConferenceLink> : step.name}{" "}
            <RulesInfo tip={bracketTip(step, brackets, rules)} />
          </h3>
          <OpenBracket bracket={step} onGame={onGame} />
        </div>
      )}
    </section>
  );
}

function StageTabs({ brackets, rules, onGame }: { brackets: readonly Bracket[]; rules: Rules; onGame: (id: number) => void }) {
  const user = useGameState().user_program_id;
  const tabs = stageTabs(brackets, rules.field);
  const [picked, setPicked] = useState<Tab | null>(null);
  const [open, setOpen] = useState<ReadonlySet<number>>(new Set());
  const [focus, setFocus] = useState<number | null>(null);
  const tab = picked && tabs.some((t) => t.key === picked) ? picked : startTab(brackets);

  useEffect(() => {
    if (focus === null) return;
    document.getElementById(`bracket-${focus}`)?.scrollIntoView?.({ block: "nearest", behavior: "smooth" });
  }, [focus, tab]);

  const toggle = (id: number) =>
    setOpen((s) => {
      const next = new Set(s);
      if (!next.delete(id)) next.add(id);
      return next;
    });
  const openSlot = (b: Bracket) => {
    setPicked(stageTab(b.stage));
    setOpen((s) => new Set(s).add(b.id));
    setFocus(b.id);
  };

  const shown = tab === "field" ? [] : tabBrackets(brackets, tab);
  return (
    <section className="stage-section" aria-label="Brackets">
      <div className="stage-tabs" role="group" aria-label="Stage">
        {tabs.map((t) => (
          <span key={t.key} className="stage-tab">
            <button type="button" className="btn quiet small" aria-pressed={t.key === tab} onClick={() => setPicked(t.key)}>
              {t.label}
            </button>
            <RulesInfo tip={stageTip(t.key, rules)} />
          </span>
        ))}
      </div>
      {tab === "field" && <FieldTree brackets={brackets} rules={rules} onSlot={openSlot} />}
      {tab === "cws" &&
        shown.map((b) => (
          <div key={b.id} id={`bracket-${b.id}`} className={`bracket-block${hasTeam(b, user) ? " mine" : ""}`}>
            <h3>
              {b.name} <RulesInfo tip={bracketTip(b, brackets, rules)} />
            </h3>
            <OpenBracket bracket={b} onGame={onGame} />
          </div>
        ))}
      {tab !== "field" &&
        tab !== "cws" &&
        shown.map((b) => (
          <BracketRow
            key={b.id}
            bracket={b}
            tip={bracketTip(b, brackets, rules)}
            open={open.has(b.id)}
            mine={hasTeam(b, user)}
            onToggle={() => toggle(b.id)}
            onGame={onGame}
          />
        ))}
    </section>
  );
}
