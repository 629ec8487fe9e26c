// The part of topojson-client the hometown map uses: a topology's objects turned into GeoJSON that
// d3-geo draws. The topology itself comes pre-projected from us-atlas.
declare module "topojson-client" {
  import type { Feature, FeatureCollection, GeoJsonProperties, Geometry, MultiLineString } from "geojson";

  export interface GeometryObject {
    type: string;
    id?: string | number;
    properties?: GeoJsonProperties;
  }

  export interface GeometryCollection extends GeometryObject {
    type: "GeometryCollection";
    geometries: GeometryObject[];
  }

  export interface Topology<Objects extends Record<string, GeometryObject>> {
    type: "Topology";
    objects: Objects;
    arcs: number[][][];
    bbox?: number[];
  }

  // Every geometry of `object` as one feature collection.
  export function feature(
    topology: Topology<Record<string, GeometryObject>>,
    object: GeometryCollection,
  ): FeatureCollection<Geometry, GeoJsonProperties> | Feature<Geometry, GeoJsonProperties>;

  // The arcs of `object` as lines, each once; `filter` keeps the arcs between the geometries it accepts.
  export function mesh(
    topology: Topology<Record<string, GeometryObject>>,
    object?: GeometryObject,
    filter?: (a: GeometryObject, b: GeometryObject) => boolean,
  ): MultiLineString;
}
