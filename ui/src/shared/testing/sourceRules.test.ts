import { resolve } from "node:path";
import { beforeAll, describe, expect, it } from "vitest";
import type ts from "typescript";
import { answerCasts, appFiles, SOURCE, sourceProgram, stateHeavyFunctions } from "./sourceRules";

// Samples that break each rule, compiled with the interface's own files, so a rule that stopped
// seeing what it looks for fails here rather than passing on a clean tree.
const SAMPLE = resolve(SOURCE, "shared/testing/__sample__.tsx");
const SAMPLE_TEXT = `
import { useState } from "react";
import { api } from "../api/client";

interface Narrow { year: number }

export async function casts() {
  const a = (await api().gameState()) as Narrow;
  const b = api().gameState() as Promise<Narrow>;
  const state = await api().gameState();
  const c = state as Narrow;
  api().sim({ scope: "day" }).then((next) => (next as Narrow).year);
  const d = (await api().openSave({ id: "x" })).naming as unknown;
  const fine = ({ year: 1 } satisfies Narrow) as Narrow;
  return [a, b, c, d, fine];
}

export function Crowded() {
  const [a] = useState(1);
  const [b] = useState(2);
  const [c] = useState(3);
  const [d] = useState(4);
  const [e] = useState(5);
  const [f] = useState(6);
  const helper = () => {
    const [g] = useState(7);
    return g;
  };
  return a + b + c + d + e + f + helper();
}

export function Enough() {
  const [a] = useState(1);
  const [b] = useState(2);
  const [c] = useState(3);
  const [d] = useState(4);
  const [e] = useState(5);
  return a + b + c + d + e;
}
`;

let program: ts.Program;
let files: ts.SourceFile[];
let sample: ts.SourceFile[];

beforeAll(() => {
  program = sourceProgram(new Map([[SAMPLE, SAMPLE_TEXT]]));
  files = appFiles(program).filter((f) => f.fileName !== SAMPLE);
  sample = program.getSourceFiles().filter((f) => f.fileName === SAMPLE);
});

const lines = (found: { line: number }[]) => found.map((f) => f.line);

describe("command answers", () => {
  it("are never cast at a call site", () => {
    expect(answerCasts(program, files)).toEqual([]);
  });

  it("count as cast when awaited, as a promise, through a variable, in a then step or in part", () => {
    expect(lines(answerCasts(program, sample))).toEqual([8, 9, 11, 12, 13]);
  });
});

describe("component state", () => {
  it("holds at most five useState in any one function", () => {
    expect(stateHeavyFunctions(files, 5)).toEqual([]);
  });

  it("counts each function's own calls, not those of the functions inside it", () => {
    expect(stateHeavyFunctions(sample, 5).map((f) => f.text)).toEqual(["Crowded: 6 useState"]);
  });
});
