// The interface's static checks (lint, formatting, types) run side by side: each is mostly one core's
// work, so on a machine with two they take the time of the longest rather than of all three. Each
// check's output is printed when it ends; the exit code is non-zero when any of them failed.
import { spawn } from "node:child_process";

const checks = ["lint", "format:check", "typecheck"];

function run(script) {
  return new Promise((resolve) => {
    const child = spawn("npm", ["run", script, "--silent"], { stdio: ["ignore", "pipe", "pipe"] });
    let output = "";
    child.stdout.on("data", (chunk) => (output += chunk));
    child.stderr.on("data", (chunk) => (output += chunk));
    child.on("error", (error) => resolve({ script, code: 1, output: String(error) }));
    child.on("close", (code) => resolve({ script, code: code ?? 1, output }));
  });
}

const results = await Promise.all(checks.map(run));
for (const { script, code, output } of results) {
  if (output.length > 0) process.stdout.write(output);
  if (code !== 0) console.log(`npm run ${script} failed (exit ${code})`);
}
process.exit(results.some((r) => r.code !== 0) ? 1 : 0);
