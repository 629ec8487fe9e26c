// Rules the interface's own source keeps, read with the TypeScript compiler: no call site casts a
// command's answer (the client types every answer), no call reads a command without an answer
// type, and no function holds more than five pieces of useState.
import { dirname, relative, resolve } from "node:path";
import ts from "typescript";

export interface Finding {
  file: string; // relative to the source folder
  line: number;
  text: string;
}

const UI = resolve(dirname(new URL(import.meta.url).pathname), "../../..");
export const SOURCE = resolve(UI, "src");
export const CLIENT = resolve(SOURCE, "shared/api/client.ts");

function isTestFile(fileName: string): boolean {
  return /\.test\.tsx?$/.test(fileName) || fileName.includes("/testing/") || fileName.endsWith("TestKit.tsx");
}

// The interface's program as tsconfig.json sets it up; `extra` adds source files that exist only
// in memory (the tests' own samples).
export function sourceProgram(extra: ReadonlyMap<string, string> = new Map()): ts.Program {
  const config = ts.getParsedCommandLineOfConfigFile(
    resolve(UI, "tsconfig.json"),
    {},
    {
      ...ts.sys,
      onUnRecoverableConfigFileDiagnostic: (d) => {
        throw new Error(ts.flattenDiagnosticMessageText(d.messageText, "\n"));
      },
    },
  );
  if (!config) throw new Error("no tsconfig.json");
  const host = ts.createCompilerHost(config.options);
  const getSourceFile = host.getSourceFile.bind(host);
  const fileExists = host.fileExists.bind(host);
  const readFile = host.readFile.bind(host);
  host.getSourceFile = (name, version, ...rest) => {
    const text = extra.get(name);
    return text !== undefined ? ts.createSourceFile(name, text, version, true) : getSourceFile(name, version, ...rest);
  };
  host.fileExists = (name) => extra.has(name) || fileExists(name);
  host.readFile = (name) => extra.get(name) ?? readFile(name);
  return ts.createProgram([...config.fileNames, ...extra.keys()], config.options, host);
}

// The interface's own files, tests and test kits left out.
export function appFiles(program: ts.Program): ts.SourceFile[] {
  return program.getSourceFiles().filter((f) => f.fileName.startsWith(`${SOURCE}/`) && !f.isDeclarationFile && !isTestFile(f.fileName));
}

function finding(node: ts.Node, text = node.getText()): Finding {
  const file = node.getSourceFile();
  return { file: relative(SOURCE, file.fileName), line: file.getLineAndCharacterOfPosition(node.getStart()).line + 1, text };
}

function bare(node: ts.Expression): ts.Expression {
  let e = node;
  while (ts.isParenthesizedExpression(e) || ts.isAwaitExpression(e) || ts.isNonNullExpression(e)) e = e.expression;
  return e;
}

// A call of one of the client's command methods.
function isClientCall(checker: ts.TypeChecker, call: ts.CallExpression): boolean {
  const declaration = checker.getResolvedSignature(call)?.getDeclaration();
  return declaration !== undefined && resolve(declaration.getSourceFile().fileName) === CLIENT;
}

const PROMISE_STEPS = new Set(["then", "catch", "finally"]);

// Whether a value is a command's answer, or a promise of one: a client call, a promise step taken
// on one, a variable it was put in, the parameter of a step's callback, or a part of such a value.
function isAnswer(checker: ts.TypeChecker, node: ts.Expression, seen = new Set<ts.Node>()): boolean {
  const e = bare(node);
  if (seen.has(e)) return false;
  seen.add(e);
  if (ts.isCallExpression(e)) {
    if (isClientCall(checker, e)) return true;
    const callee = e.expression;
    return ts.isPropertyAccessExpression(callee) && PROMISE_STEPS.has(callee.name.text) && isAnswer(checker, callee.expression, seen);
  }
  if (ts.isPropertyAccessExpression(e) || ts.isElementAccessExpression(e)) return isAnswer(checker, e.expression, seen);
  if (ts.isIdentifier(e)) {
    const declaration = checker.getSymbolAtLocation(e)?.valueDeclaration;
    if (!declaration) return false;
    if (ts.isVariableDeclaration(declaration)) return declaration.initializer !== undefined && isAnswer(checker, declaration.initializer, seen);
    if (ts.isParameter(declaration)) {
      const callback = declaration.parent;
      const step = callback.parent;
      if (!ts.isCallExpression(step) || !step.arguments.includes(callback as ts.Expression)) return false;
      const callee = step.expression;
      return (
        ts.isPropertyAccessExpression(callee) && callee.name.text === "then" && step.arguments[0] === callback && isAnswer(checker, callee.expression, seen)
      );
    }
  }
  return false;
}

function visit(file: ts.SourceFile, each: (node: ts.Node) => void) {
  const walk = (node: ts.Node) => {
    each(node);
    ts.forEachChild(node, walk);
  };
  walk(file);
}

// Every `x as T` (and `<T>x`) whose x is a command's answer.
export function answerCasts(program: ts.Program, files: readonly ts.SourceFile[]): Finding[] {
  const checker = program.getTypeChecker();
  const found: Finding[] = [];
  for (const file of files) {
    visit(file, (node) => {
      if ((ts.isAsExpression(node) || ts.isTypeAssertionExpression(node)) && isAnswer(checker, node.expression)) found.push(finding(node));
    });
  }
  return found;
}

function functionName(node: ts.FunctionLikeDeclaration): string {
  if (node.name && ts.isIdentifier(node.name)) return node.name.text;
  const parent = node.parent;
  if (ts.isVariableDeclaration(parent) && ts.isIdentifier(parent.name)) return parent.name.text;
  return "(anonymous)";
}

// The functions (components and hooks alike) that call useState more than `most` times in their
// own body.
export function stateHeavyFunctions(files: readonly ts.SourceFile[], most: number): Finding[] {
  const found: Finding[] = [];
  for (const file of files) {
    visit(file, (node) => {
      if (!ts.isFunctionDeclaration(node) && !ts.isArrowFunction(node) && !ts.isFunctionExpression(node)) return;
      if (!node.body) return;
      let count = 0;
      const walk = (inner: ts.Node) => {
        if (inner !== node && (ts.isFunctionDeclaration(inner) || ts.isArrowFunction(inner) || ts.isFunctionExpression(inner))) return;
        if (ts.isCallExpression(inner)) {
          const callee = inner.expression;
          const name = ts.isIdentifier(callee) ? callee.text : ts.isPropertyAccessExpression(callee) ? callee.name.text : "";
          if (name === "useState") count++;
        }
        ts.forEachChild(inner, walk);
      };
      walk(node);
      if (count > most) found.push(finding(node, `${functionName(node)}: ${count} useState`));
    });
  }
  return found;
}
