// One bracket shown open (its teams and a score box per game), a collapsible row of a stage tab,
// and the rules tip of a stage or a bracket.
import { ConferenceLink, SchoolLink } from "../../shared/widgets/Links";
import { InfoTip } from "../../shared/widgets/InfoTip";
import { schoolStyle } from "../../shared/widgets/School";
import { useGameState } from "../../shared/game/gameContext";
import { useShellLinks } from "../../shared/game/shellLinks";
import { bracketConference, bracketState, bracketSummary, gameLabel, isOut, isPlayed } from "./brackets";
import type { RulesTip } from "./rulesTips";
import type { Bracket, BracketGame } from "../../shared/api/postseasonAnswers";

export function RulesInfo({ tip }: { tip: RulesTip }) {
  return (
    <InfoTip title={tip.title}>
      <div className="rules-tip">
        <strong>Format</strong>
        <ul>
          {tip.format.map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
        <strong>Stakes</strong>
        <ul>
          {tip.stakes.map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
      </div>
    </InfoTip>
  );
}

function ScoreBox({ bracket, game, onGame }: { bracket: Bracket; game: BracketGame; onGame: (id: number) => void }) {
  const { schools } = useShellLinks();
  const name = (id: number) => bracket.teams.find((t) => t.program_id === id)?.school ?? schools.get(id)?.school ?? "TBD";
  const done = isPlayed(game);
  const side = (id: number, runs: number | null, other: number | null) => {
    const tone = done ? (runs! > other! ? "win" : "lose") : "";
    return (
      <div className={`score-side ${tone}`}>
        <span className="school">{name(id)}</span>
        <span className="num">{runs ?? ""}</span>
      </div>
    );
  };
  const label = gameLabel(bracket.format, game.slot);
  const content = (
    <>
      <div className="score-label">{label}</div>
      {side(game.away_id, game.away_runs, game.home_runs)}
      {side(game.home_id, game.home_runs, game.away_runs)}
    </>
  );
  return done ? (
    <button
      type="button"
      className="score-box"
      title="Open the box score"
      aria-label={`${label}: ${name(game.away_id)} ${game.away_runs}, ${name(game.home_id)} ${game.home_runs}`}
      onClick={() => onGame(game.id)}
    >
      {content}
    </button>
  ) : (
    <div className="score-box">{content}</div>
  );
}

export function OpenBracket({ bracket, onGame }: { bracket: Bracket; onGame: (id: number) => void }) {
  const user = useGameState().user_program_id;
  const { schools } = useShellLinks();
  const seeds = bracket.teams.length > 2;
  return (
    <div className="open-bracket">
      <table className="bracket-teams" aria-label={`${bracket.name} teams`}>
        <tbody>
          {bracket.teams.map((t) => {
            const marks = [t.program_id === bracket.champion_id ? "champion" : "", t.program_id === user ? "mine" : "", isOut(bracket, t) ? "out" : ""].filter(
              Boolean,
            );
            return (
              <tr key={t.program_id} className={marks.join(" ") || undefined} style={schoolStyle(schools.get(t.program_id)?.colors)}>
                {seeds && <td className="num faint">{t.seed}</td>}
                <td>
                  <SchoolLink programId={t.program_id}>{t.school}</SchoolLink>
                  {t.program_id === bracket.champion_id && <span className="good"> ✓</span>}
                </td>
                <td className="num">{`${t.w}-${t.l}`}</td>
              </tr>
            );
          })}
        </tbody>
      </table>
      {bracket.games.length > 0 && (
        <div className="score-boxes">
          {bracket.games.map((g) => (
            <ScoreBox key={g.id} bracket={bracket} game={g} onGame={onGame} />
          ))}
        </div>
      )}
    </div>
  );
}

export function BracketRow(props: { bracket: Bracket; tip: RulesTip; open: boolean; mine: boolean; onToggle: () => void; onGame: (id: number) => void }) {
  const { bracket, tip, open, mine, onToggle, onGame } = props;
  const conference = bracketConference(bracket);
  return (
    <div id={`bracket-${bracket.id}`} className={`bracket-row${mine ? " mine" : ""}`}>
      <div className="bracket-row-head">
        <button type="button" className="bracket-toggle" aria-expanded={open} onClick={onToggle}>
          <strong>{bracket.name}</strong> <span className="muted">{bracketSummary(bracket)}</span>
        </button>
        <span className="bracket-state">{bracketState(bracket)}</span>
        <RulesInfo tip={tip} />
        {conference !== null && <ConferenceLink conference={conference} />}
      </div>
      {open && <OpenBracket bracket={bracket} onGame={onGame} />}
    </div>
  );
}
