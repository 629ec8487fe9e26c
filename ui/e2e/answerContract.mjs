// The contract between the backend's answers and their TypeScript types: each command's answer type
// is read from `CommandAnswers` in src/shared/api/commandTypes.ts with the TypeScript compiler, and a
// live answer is checked against it: every key the type names is there (unless optional), no key is
// there that the type does not name, and every value has the kind the type gives it.
import { join } from "node:path";
import ts from "typescript";
import { uiDir } from "./harness.mjs";

// The checker of answers: answerFaults(command, value) lists what does not fit, as "path: fault".
export function answerContract() {
  const file = join(uiDir, "src/shared/api/commandTypes.ts");
  const program = ts.createProgram([file], { strict: true, noEmit: true, skipLibCheck: true, types: [] });
  const checker = program.getTypeChecker();
  const source = program.getSourceFile(file);
  const answers = source.statements.find((s) => ts.isInterfaceDeclaration(s) && s.name.text === "CommandAnswers");
  if (!answers) throw new Error("commandTypes.ts has no CommandAnswers");
  const table = checker.getTypeAtLocation(answers);
  const types = new Map(checker.getPropertiesOfType(table).map((p) => [p.name, checker.getTypeOfSymbol(p)]));

  const show = (type) => checker.typeToString(type);
  const kindOf = (value) => (value === null ? "null" : Array.isArray(value) ? "array" : typeof value);

  // The faults of `value` against `type`, each "path: what", pushed into `faults`.
  function check(type, value, path, faults) {
    const flags = type.flags;
    if (flags & (ts.TypeFlags.Any | ts.TypeFlags.Unknown)) return;
    if (type.isUnion()) return checkUnion(type, value, path, faults);
    if (flags & ts.TypeFlags.Null) return value === null || faults.push(`${path}: ${kindOf(value)} where the type has null`);
    if (flags & ts.TypeFlags.Undefined) return faults.push(`${path}: ${kindOf(value)} where the type has undefined`);
    if (type.isStringLiteral() || type.isNumberLiteral()) {
      return value === type.value || faults.push(`${path}: ${JSON.stringify(value)} where the type has ${show(type)}`);
    }
    if (flags & ts.TypeFlags.BooleanLiteral) {
      return value === (show(type) === "true") || faults.push(`${path}: ${JSON.stringify(value)} where the type has ${show(type)}`);
    }
    if (flags & (ts.TypeFlags.String | ts.TypeFlags.TemplateLiteral))
      return typeof value === "string" || faults.push(`${path}: ${kindOf(value)} where the type has string`);
    if (flags & ts.TypeFlags.Number) return typeof value === "number" || faults.push(`${path}: ${kindOf(value)} where the type has number`);
    if (flags & ts.TypeFlags.Boolean) return typeof value === "boolean" || faults.push(`${path}: ${kindOf(value)} where the type has boolean`);
    if (checker.isTupleType(type)) {
      const items = checker.getTypeArguments(type);
      if (!Array.isArray(value) || value.length !== items.length) return faults.push(`${path}: ${kindOf(value)} where the type has ${show(type)}`);
      return items.forEach((item, i) => check(item, value[i], `${path}[${i}]`, faults));
    }
    if (checker.isArrayType(type)) {
      if (!Array.isArray(value)) return faults.push(`${path}: ${kindOf(value)} where the type has ${show(type)}`);
      const [item] = checker.getTypeArguments(type);
      return value.forEach((v, i) => check(item, v, `${path}[${i}]`, faults));
    }
    if (flags & ts.TypeFlags.Object || type.isIntersection()) return checkObject(type, value, path, faults);
    faults.push(`${path}: the type ${show(type)} is of a kind this check does not know`);
  }

  // The kind of JSON value a type takes: "null", "string", "number", "boolean", "array" or "object".
  function shapeOf(type) {
    const flags = type.flags;
    if (flags & ts.TypeFlags.Null) return "null";
    if (flags & ts.TypeFlags.Undefined) return "undefined";
    if (flags & ts.TypeFlags.StringLike) return "string";
    if (flags & ts.TypeFlags.NumberLike) return "number";
    if (flags & ts.TypeFlags.BooleanLike) return "boolean";
    if (checker.isArrayType(type) || checker.isTupleType(type)) return "array";
    return "object";
  }

  // A value fits a union when it fits one of its members; otherwise the member of its kind that it
  // fits best says why.
  function checkUnion(type, value, path, faults) {
    let best = null;
    for (const member of type.types) {
      const own = [];
      check(member, value, path, own);
      if (own.length === 0) return;
      if (shapeOf(member) === kindOf(value) && (!best || own.length < best.length)) best = own;
    }
    if (best && kindOf(value) === "object") faults.push(...best);
    else if (best && kindOf(value) === "array") faults.push(...best);
    else faults.push(`${path}: ${JSON.stringify(value)?.slice(0, 60)} fits none of ${show(type)}`);
  }

  function checkObject(type, value, path, faults) {
    if (kindOf(value) !== "object") return faults.push(`${path}: ${kindOf(value)} where the type has ${show(type)}`);
    const properties = checker.getPropertiesOfType(type);
    const named = new Set(properties.map((p) => p.name));
    const index = checker.getIndexInfosOfType(type).find((info) => info.keyType.flags & (ts.TypeFlags.String | ts.TypeFlags.Number));
    for (const property of properties) {
      const optional = (property.flags & ts.SymbolFlags.Optional) !== 0;
      if (!(property.name in value)) {
        if (!optional) faults.push(`${path}.${property.name}: missing, though the type names it`);
        continue;
      }
      check(checker.getTypeOfSymbol(property), value[property.name], `${path}.${property.name}`, faults);
    }
    for (const key of Object.keys(value)) {
      if (named.has(key)) continue;
      if (index) check(index.type, value[key], `${path}[${JSON.stringify(key)}]`, faults);
      else faults.push(`${path}.${key}: answered, but the type does not name it`);
    }
  }

  return {
    commands: [...types.keys()],
    // What in the answer does not fit its type, each fault once: "path: fault", with every array
    // index in the path written [] and every key of a record [key].
    answerFaults(command, value) {
      const type = types.get(command);
      if (!type) return [`${command}: no answer type in CommandAnswers`];
      const faults = [];
      check(type, value, command, faults);
      return [...new Set(faults.map((fault) => fault.replace(/\[\d+\]/g, "[]").replace(/\["[^"]*"\]/g, "[key]")))];
    },
  };
}
