import { describe, expect, it } from "vitest";
import { BASES, FIELDER_SPOTS, HOME_PLATE, MOUND, onInfieldDirt, RUNNER_SPOTS, type Point } from "./fieldGeometry";

describe("the drawn infield", () => {
  const named = (name: string, at: Point) => [name, at] as const;
  it.each([
    ...RUNNER_SPOTS.map((at, i) => named(`the runner's spot at base ${i + 1}`, at)),
    ...BASES.map((at, i) => named(`bag ${i + 1}`, at)),
    named("the plate", HOME_PLATE),
    named("the mound", MOUND),
    ...(["1B", "2B", "SS", "3B"] as const).map((pos) => named(`the ${pos}`, FIELDER_SPOTS[pos])),
  ])("puts %s on the dirt", (_, at) => {
    expect(onInfieldDirt(at)).toBe(true);
  });

  it.each((["LF", "CF", "RF"] as const).map((pos) => named(`the ${pos}`, FIELDER_SPOTS[pos])))("leaves %s on the grass", (_, at) => {
    expect(onInfieldDirt(at)).toBe(false);
  });
});
