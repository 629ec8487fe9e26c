// Conference Summary: how every conference fared this season and what it will pay its members,
// with the user's conference first.
import type { ReactNode } from "react";
import { api } from "../../shared/api/client";
import type { ConferenceSummaryRow, RevenueReview } from "../../shared/api/leagueAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useGameState, useVersion } from "../../shared/game/gameContext";
import { money, oneDecimal, ordinal, signedNumber } from "../../shared/format/format";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { InfoTip } from "../../shared/widgets/InfoTip";
import { ConferenceLink } from "../../shared/widgets/Links";
import { LoadError, Skeleton } from "../../shared/widgets/States";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { Trophy } from "../../shared/widgets/Trophy";
import { Screen } from "../frame/Screen";
import { movement, payoutScale, seasonCell, summarySpots } from "./review";
import "./review.css";

function Movement({ row }: { row: ConferenceSummaryRow }) {
  const m = movement(row);
  if (m.kind === "out") return <span className="chip">Out</span>;
  if (m.kind === "new") return <span className="chip">New</span>;
  if (m.kind === "same") return null;
  const up = m.kind === "up";
  return <span className={up ? "good" : "bad"} aria-label={`${up ? "Up" : "Down"} ${m.size}`}>{`${up ? "↑" : "↓"}${m.size}`}</span>;
}

function change(now: number | null, before: number | null, text: (n: number) => string): ReactNode {
  if (now === null || before === null) return "—";
  const d = now - before;
  return <span className={d > 0 ? "good" : d < 0 ? "bad" : "faint"}>{text(d)}</span>;
}

function columns(scale: number): Column<ConferenceSummaryRow>[] {
  return [
    {
      key: "rank",
      label: "Rank",
      render: (r) => (
        <>
          {r.rank ?? "—"} <Movement row={r} />
        </>
      ),
    },
    {
      key: "conference",
      label: "Conference",
      clip: true,
      render: (r) => (
        <>
          <ConferenceLink conference={r.conference} name={r.name}>
            {r.name}
          </ConferenceLink>
          <div className="faint">
            {r.members_before !== 0 && r.members_before !== r.members ? `${r.members_before} → ${r.members}` : r.members} schools
            {r.rank_before !== null && ` · ${ordinal(r.rank_before)} last year`}
          </div>
        </>
      ),
    },
    {
      key: "season",
      label: "Season",
      render: (r) => {
        const cell = seasonCell(r);
        if (!cell) return <span className="muted">No season</span>;
        return (
          <>
            {cell.text}
            {cell.champion && (
              <>
                {" · "}
                <Trophy /> Champion
              </>
            )}
          </>
        );
      },
    },
    {
      key: "prestige",
      label: "Avg prestige",
      align: "right",
      render: (r) => (
        <>
          {r.prestige === null ? "—" : r.prestige.toFixed(1)} {change(r.prestige, r.prestige_before, (d) => signedNumber(d, 1))}
        </>
      ),
    },
    {
      key: "payout",
      label: "Payout per school",
      render: (r) => (
        <div className="payout-cell">
          <div className="summary-bar">
            <span style={{ width: `${(100 * (r.payout ?? 0)) / scale}%` }} />
            {r.payout_before !== null && <i style={{ left: `${(100 * r.payout_before) / scale}%` }} title="Last year's payout" />}
          </div>
          {r.payout === null ? "—" : money(r.payout)} {change(r.payout, r.payout_before, (d) => money(d, true))}
        </div>
      ),
    },
  ];
}

function Spot({ label, row, text }: { label: string; row: ConferenceSummaryRow | undefined; text: string }) {
  return (
    <StatTile
      label={label}
      value={
        row ? (
          <ConferenceLink conference={row.conference} name={row.name}>
            {row.name}
          </ConferenceLink>
        ) : (
          "None"
        )
      }
      sub={row ? text : undefined}
    />
  );
}

function Summary({ rows, review, year }: { rows: readonly ConferenceSummaryRow[]; review: RevenueReview | null; year: number }) {
  const ranked = rows.filter((r) => r.rank !== null);
  // A program without a season this year has no review.
  const mine = review === null ? undefined : rows.find((r) => r.conference_id === review.conference_id);
  const spots = summarySpots(rows);
  const previousYear = year - 1;
  const previous = review?.previous_payout ?? null;
  return (
    <>
      {mine && (
        <section className="review-hero card" aria-label="Your conference">
          <div>
            <div className="eyebrow">Your conference</div>
            <h2>
              <ConferenceLink conference={mine.conference} name={mine.name}>
                {mine.name}
              </ConferenceLink>
            </h2>
            <div>
              {mine.rank !== null && `Ranked ${ordinal(mine.rank)} of ${ranked.length} `}
              <Movement row={mine} />
              {` · ${mine.members} schools`}
            </div>
          </div>
          <StatTile
            label="Next payout"
            value={mine.payout === null ? "—" : money(mine.payout)}
            sub={mine.payout === null || previous === null ? "Per school, at Budget" : `${money(mine.payout - previous, true)} vs. your ${previousYear} books`}
          />
          <StatTile
            label="Avg prestige"
            value={mine.prestige === null ? "—" : mine.prestige.toFixed(1)}
            sub={
              mine.prestige_before === null || mine.prestige === null
                ? "No season baseline"
                : `${signedNumber(mine.prestige - mine.prestige_before, 1)} from ${oneDecimal(mine.prestige_before)}`
            }
          />
        </section>
      )}
      <TileGrid columns={3}>
        <Spot label="Biggest climb" row={spots.climb?.row} text={spots.climb ? `↑\u2009${spots.climb.rise} to ${ordinal(spots.climb.row.rank!)}` : ""} />
        <Spot label="Largest raise" row={spots.raise?.row} text={spots.raise ? `${money(spots.raise.change, true)} per school` : ""} />
        <Spot label="Largest cut" row={spots.cut?.row} text={spots.cut ? `${money(spots.cut.change, true)} per school` : ""} />
      </TileGrid>
      <div className="toolbar">
        <h3>
          Conference rankings <span className="count">{ranked.length}</span>
        </h3>
        <span title="How conference revenue works">
          <InfoTip title="Conference distribution">
            <p>Annual payout per school: $100,000 + $20,000 × average conference prestige. Rankings follow the payout.</p>
            <p>Every member receives the same payout. Each one-point gain in the conference average adds $20,000 per school.</p>
            <p>{`Last year is what each conference paid at the ${previousYear} Budget. Next year uses current membership and updated prestige, and enters the books when Budget opens.`}</p>
          </InfoTip>
        </span>
      </div>
      <DataTable
        label="Conference rankings"
        rows={rows}
        columns={columns(payoutScale(rows))}
        rowKey={(r) => r.conference_id}
        rowClass={(r) => (r.conference_id === mine?.conference_id ? "mine" : undefined)}
      />
      <p className="faint legend">
        <i className="legend-mark" /> Last year's payout
      </p>
    </>
  );
}

export function ConferenceSummaryScreen() {
  const version = useVersion();
  const { year, user_program_id: program } = useGameState();
  const loaded = useLoad(
    () =>
      program === null
        ? Promise.reject(new Error("no program chosen"))
        : Promise.all([api().conferenceSummary(), api().conferenceRevenueReview({ programId: program })]),
    [program, year, version],
  );
  let body;
  if (loaded.error !== undefined) body = <LoadError error={loaded.error} onRetry={loaded.retry} />;
  else if (!loaded.data) body = <Skeleton rows={8} />;
  else body = <Summary rows={loaded.data[0]} review={loaded.data[1]} year={year} />;
  return <Screen title="Conference Summary">{body}</Screen>;
}
