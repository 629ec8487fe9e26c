// The outline of the states, already projected with the Albers USA composite at scale 1300 in a
// 975 by 610 frame, and the same projection for towns and the campus.
import { geoAlbersUsa, geoPath } from "d3-geo";
import { feature, mesh, type GeometryCollection, type Topology } from "topojson-client";
import states from "us-atlas/states-albers-10m.json";
import { MAP_HEIGHT, MAP_WIDTH, type Project } from "./hometown";

type Atlas = Topology<{ states: GeometryCollection; nation: GeometryCollection }>;

const atlas = states as unknown as Atlas;
const projection = geoAlbersUsa()
  .scale(1300)
  .translate([MAP_WIDTH / 2, MAP_HEIGHT / 2]);

export const projectTown: Project = (lon, lat) => projection([lon, lat]);

let paths: { land: string; borders: string } | null = null;

// The land and the interior state borders as SVG paths, drawn once.
export function outlinePaths(): { land: string; borders: string } {
  if (paths) return paths;
  const draw = geoPath();
  paths = {
    land: draw(feature(atlas, atlas.objects.nation)) ?? "",
    borders: draw(mesh(atlas, atlas.objects.states, (a, b) => a !== b)) ?? "",
  };
  return paths;
}
