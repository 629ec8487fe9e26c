// The hometown map: the states outline, a circle per town (largest drawn first), the campus pin,
// a tip for the town pointed at, the summary tiles and the list of states. The Roster's Map view
// and the History map show it.
import "./hometown.css";
import { useMemo, useState, type ReactNode } from "react";
import type { HometownMap as MapAnswer, HometownPlayer } from "../api/recruitingAnswers";
import { PositionTag } from "../widgets/Chips";
import { StatTile } from "../widgets/Tiles";
import {
  MAP_HEIGHT,
  MAP_WIDTH,
  placeTowns,
  stateList,
  summaryTiles,
  tipOpensLeft,
  TIP_PLAYERS,
  townRadius,
  yearsText,
  type Town,
  nextInTown,
} from "./hometown";
import { outlinePaths, projectTown } from "./outline";

export interface HometownMapProps {
  map: MapAnswer;
  // The players shown (the answer's, or those of a span).
  players: readonly HometownPlayer[];
  school: string;
  selected: number | null;
  onSelect: (playerId: number) => void;
  showYears?: boolean;
  states?: number;
  // A tile leading the summary row.
  lead?: ReactNode;
}

function TownTip({ town, miles, showYears }: { town: Town; miles: number; showYears: boolean }) {
  const shown = town.players.slice(0, TIP_PLAYERS);
  const left = tipOpensLeft(town.x);
  const style = {
    left: `${(town.x / MAP_WIDTH) * 100}%`,
    top: `${(town.y / MAP_HEIGHT) * 100}%`,
  };
  return (
    <div className={`map-tip${left ? " left" : ""}`} style={style} role="tooltip">
      <div className="map-tip-head">
        <strong>{`${town.hometown}, ${town.state}`}</strong>
        <span className="num">{`${miles.toLocaleString("en-US")} mi`}</span>
      </div>
      <ul>
        {shown.map((p) => (
          <li key={p.id}>
            <PositionTag position={p.position} /> {`${p.first_name} ${p.last_name}`}
            {showYears && <span className="map-years">{yearsText(p)}</span>}
          </li>
        ))}
      </ul>
      {town.players.length > TIP_PLAYERS && <div className="map-more">{`+${town.players.length - TIP_PLAYERS} more`}</div>}
    </div>
  );
}

export function HometownMap({ map, players, school, selected, onSelect, showYears = false, states = 12, lead }: HometownMapProps) {
  const [pointed, setPointed] = useState<string | null>(null);
  const towns = useMemo(() => placeTowns(players, projectTown), [players]);
  const campus = projectTown(map.campus.lon, map.campus.lat);
  const outline = outlinePaths();
  const tip = towns.find((t) => t.key === pointed);
  const list = stateList(players, states);

  return (
    <div className="hometown">
      <div className="tiles hometown-tiles">
        {lead}
        {summaryTiles(map.campus, players).map((tile) => (
          <StatTile key={tile.label} label={tile.label} value={tile.value} numeric sub={tile.sub} />
        ))}
      </div>
      <div className="hometown-body">
        <div className="map-frame">
          <svg viewBox={`0 0 ${MAP_WIDTH} ${MAP_HEIGHT}`} role="img" aria-label="Hometown map">
            <path className="map-land" d={outline.land} />
            <path className="map-borders" d={outline.borders} />
            {towns.map((town) => {
              const marked = town.players.some((p) => p.id === selected);
              return (
                <circle
                  key={town.key}
                  className={`map-town${marked ? " selected" : ""}`}
                  cx={town.x}
                  cy={town.y}
                  r={townRadius(town.players.length)}
                  data-town={`${town.hometown}, ${town.state}`}
                  onMouseEnter={() => setPointed(town.key)}
                  onMouseLeave={() => setPointed((at) => (at === town.key ? null : at))}
                  onClick={() => onSelect(nextInTown(town, selected))}
                />
              );
            })}
            {campus && (
              <g className="map-campus" transform={`translate(${campus[0]},${campus[1]})`}>
                <title>{school}</title>
                <path d="M0,0 L-6,-14 A7,7 0 1,1 6,-14 Z" />
                <circle cy={-15} r={2.5} className="map-campus-dot" />
              </g>
            )}
          </svg>
          {tip && <TownTip town={tip} miles={tip.players[0]!.miles} showYears={showYears} />}
        </div>
        <ol className="map-states" aria-label="States">
          {list.map((s) => (
            <li key={s.state}>
              <span className="map-state">{s.state}</span>
              <span className="map-bar">
                <span style={{ width: `${s.bar * 100}%` }} />
              </span>
              <span className="num">{s.players}</span>
            </li>
          ))}
        </ol>
      </div>
    </div>
  );
}
