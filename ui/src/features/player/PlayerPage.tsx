// The player page: a panel over the current screen with his portrait, facts, ratings, honours,
// college career and game log, drawn in his program's colours.
import { api } from "../../shared/api/client";
import type { PlayerProfile } from "../../shared/api/teamAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useVersion } from "../../shared/game/gameContext";
import { ratingSet } from "../../shared/format/ratings";
import { classYear, playerSeed } from "../../shared/portrait/traits";
import { Portrait } from "../../shared/portrait/Portrait";
import { GradeChip, PositionTag, Stars } from "../../shared/widgets/Chips";
import { ConferenceLink, SchoolLink } from "../../shared/widgets/Links";
import { Modal } from "../../shared/widgets/Modal";
import { SchoolScope } from "../../shared/widgets/School";
import { ErrorText, Skeleton } from "../../shared/widgets/States";
import { RatingTiles, StatTile } from "../../shared/widgets/Tiles";
import { ratingOff } from "../team/roster";
import { CareerStats } from "./CareerStats";
import { GameLog } from "./GameLog";
import { CLASS_NAMES, honorGroups, playingPosition, profileIsPitcher, recruitRankLine, STATUS_CHIPS } from "./playerPage";
import "./player.css";

function Hero({ profile }: { profile: PlayerProfile }) {
  const program = profile.program;
  const status = STATUS_CHIPS[profile.status];
  return (
    <div className="player-hero">
      <Portrait seed={playerSeed(profile)} colors={program?.colors} school={program?.school} year={classYear(profile.class)} size={148} />
      <div>
        <div className="row">
          <PositionTag position={playingPosition(profile)} />
          {status && <span className="chip">{status}</span>}
        </div>
        <h2>
          {profile.first_name} {profile.last_name}
        </h2>
        {program && (
          <div className="muted">
            {program.conference && <ConferenceLink conference={program.conference}>{program.conference}</ConferenceLink>}{" "}
            <SchoolLink programId={program.id} swatch={false}>
              {program.school}
            </SchoolLink>{" "}
            {program.nickname}
          </div>
        )}
      </div>
    </div>
  );
}

function Facts({ profile }: { profile: PlayerProfile }) {
  const facts: [string, React.ReactNode][] = [
    [
      "Position",
      <>
        {playingPosition(profile)}
        {profile.playing && <span className="muted"> · listed {profile.position}</span>}
      </>,
    ],
    ["Class", CLASS_NAMES[profile.class] ?? "—"],
    ["Bats / Throws", `${profile.bats} / ${profile.throws}`],
    ["Hometown", `${profile.hometown}, ${profile.home_state}`],
  ];
  if (profile.signed) facts.push(["Signed", `${profile.signed[0]} · Wave ${profile.signed[1]}`]);
  return (
    <dl className="player-facts">
      {facts.map(([label, value]) => (
        <div key={label}>
          <dt>{label}</dt>
          <dd>{value}</dd>
        </div>
      ))}
    </dl>
  );
}

function Tiles({ profile }: { profile: PlayerProfile }) {
  const stars = profile.stars ?? null;
  const ranks = recruitRankLine(profile);
  return (
    <div className="tiles" style={{ gridTemplateColumns: `repeat(${stars === null ? 2 : 3}, minmax(0, 1fr))` }}>
      <StatTile label="OVR" value={profile.ovr ?? "—"} numeric rating={profile.ovr ?? undefined} />
      <StatTile label="Potential" value={<GradeChip grade={profile.potential} />} />
      {stars !== null && <StatTile label={profile.signed ? `Class of ${profile.signed[0]}` : "Recruit"} value={<Stars n={stars} />} sub={ranks ?? undefined} />}
    </div>
  );
}

function Ratings({ profile }: { profile: PlayerProfile }) {
  const ratings = profile.ratings;
  let body;
  if (!ratings) body = <p className="muted">{profile.status === "recruit" ? "Scouting reports are on the Recruiting screen." : "Not rated."}</p>;
  else {
    const playing = playingPosition(profile);
    const set = ratingSet(profile.position);
    const tiles = set.map(([key, label, long], i) => ({ key, label, long, value: ratings[i] ?? 0 }));
    body = <RatingTiles ratings={tiles} off={tiles.filter((_, i) => ratingOff(playing, i)).map((t) => t.key)} />;
  }
  return (
    <section>
      <h3>Ratings</h3>
      {body}
    </section>
  );
}

function Honors({ profile }: { profile: PlayerProfile }) {
  const groups = honorGroups(profile.honors);
  if (groups.length === 0) return null;
  const count = groups.reduce((n, g) => n + g.items.length, 0);
  return (
    <section className="player-honors">
      <h3>
        Honors <span className="count">{count}</span>
      </h3>
      {groups.map((g) => (
        <div key={g.title} className={g.major ? "honor-group major" : "honor-group"}>
          <div className="honor-head">
            {g.major ? <strong>{g.title}</strong> : g.title} <span className="muted">×{g.items.length}</span>
          </div>
          <ul>
            {g.items.map(({ honor, detail }, i) => (
              <li key={i}>
                <span className="num">{honor.year}</span> {detail}
              </li>
            ))}
          </ul>
        </div>
      ))}
    </section>
  );
}

function Profile({ profile }: { profile: PlayerProfile }) {
  const games = profile.games ?? [];
  return (
    <>
      <Hero profile={profile} />
      <Facts profile={profile} />
      <Tiles profile={profile} />
      <Ratings profile={profile} />
      <Honors profile={profile} />
      <CareerStats profile={profile} />
      {games.length > 0 && <GameLog games={games} pitcher={profileIsPitcher(profile)} />}
    </>
  );
}

export function PlayerPage({ playerId, onClose }: { playerId: number; onClose: () => void }) {
  const version = useVersion();
  const { data: profile, error } = useLoad(() => api().playerProfile({ playerId }), [playerId, version]);
  const label = profile ? `${profile.first_name} ${profile.last_name}` : "Player";
  return (
    <Modal label={label} onClose={onClose} className="player-page">
      <SchoolScope colors={profile?.program?.colors}>
        {error !== undefined ? <ErrorText error={error} /> : profile ? <Profile profile={profile} /> : <Skeleton rows={6} />}
      </SchoolScope>
    </Modal>
  );
}
