// The league rules form: each rule with its label, its control and the line that explains its value.
// Read-only it shows the values as bold text; inside a save coach firing is always read-only.
import type { ReactNode } from "react";
import type { ConferenceTournaments, Rules } from "../../shared/api/leagueAnswers";
import { Segmented } from "../../shared/widgets/Segmented";
import { Slider } from "../../shared/widgets/Inputs";
import { Switch } from "../../shared/widgets/Switch";
import {
  bidsText,
  fieldChoices,
  fieldRounds,
  firingText,
  hostingText,
  MAX_WEEKENDS,
  MIN_WEEKENDS,
  seasonGames,
  TOURNAMENT_OPTIONS,
  tournamentText,
  weekendsText,
} from "../../shared/season/leagueRules";

function Rule({ label, control, text }: { label: string; control: ReactNode; text: string }) {
  return (
    <div className="rule">
      <span className="rule-label">{label}</span>
      <span className="rule-control">{control}</span>
      <span className="rule-text faint">{text}</span>
    </div>
  );
}

const onOff = (on: boolean) => <strong>{on ? "On" : "Off"}</strong>;

export function RulesForm({
  rules,
  programs,
  conferences,
  onChange,
  readOnly = false,
  inSave = false,
}: {
  rules: Rules;
  programs: number;
  conferences: number;
  onChange?: (rules: Rules) => void;
  readOnly?: boolean;
  inSave?: boolean;
}) {
  const set = <K extends keyof Rules>(key: K, value: Rules[K]) => onChange?.({ ...rules, [key]: value });
  const toggle = (key: "automatic_bids" | "hosting_standards" | "midweek_games" | "coach_firing", label: string, locked = false) =>
    readOnly || locked ? onOff(rules[key]) : <Switch label={label} checked={rules[key]} onChange={(on) => set(key, on)} />;
  const tournaments = TOURNAMENT_OPTIONS.map((o) => ({ value: o.value, label: o.label, title: o.text }));
  return (
    <div className="rules-form">
      <Rule
        label="Field"
        control={
          readOnly ? (
            <strong>{rules.field}</strong>
          ) : (
            <Segmented
              label="Field"
              value={String(rules.field)}
              options={fieldChoices(programs).map((n) => ({ value: String(n), label: String(n) }))}
              onChange={(v) => set("field", Number(v))}
            />
          )
        }
        text={fieldRounds(rules.field)}
      />
      <Rule label="Automatic bids" control={toggle("automatic_bids", "Automatic bids")} text={bidsText(rules.automatic_bids, rules.field, conferences)} />
      <Rule
        label="Conference tournaments"
        control={
          readOnly ? (
            <strong>{TOURNAMENT_OPTIONS.find((o) => o.value === rules.conference_tournaments)?.label}</strong>
          ) : (
            <Segmented<ConferenceTournaments>
              label="Conference tournaments"
              value={rules.conference_tournaments}
              options={tournaments}
              onChange={(v) => set("conference_tournaments", v)}
            />
          )
        }
        text={tournamentText(rules.conference_tournaments)}
      />
      <Rule label="Hosting standards" control={toggle("hosting_standards", "Hosting standards")} text={hostingText(rules.hosting_standards)} />
      <Rule
        label="Conference weekends"
        control={
          readOnly ? (
            <strong>{rules.conference_weekends}</strong>
          ) : (
            <Slider label="Weekends" value={rules.conference_weekends} min={MIN_WEEKENDS} max={MAX_WEEKENDS} onChange={(v) => set("conference_weekends", v)} />
          )
        }
        text={weekendsText(rules.conference_weekends)}
      />
      <Rule label="Midweek games" control={toggle("midweek_games", "Midweek games")} text={`${seasonGames(rules.midweek_games)}-game season`} />
      <Rule
        label="Coach firing"
        control={toggle("coach_firing", "Coach firing", inSave)}
        text={inSave ? "Set when the save was created" : firingText(rules.coach_firing)}
      />
    </div>
  );
}
