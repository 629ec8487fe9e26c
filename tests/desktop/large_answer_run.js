// A large answer is made off the window's main thread: while `player_ratings` of a new save (some 3 MB of
// text) is outstanding, the page keeps asking small commands and they are answered before it, both
// coach_effects, which the main thread answers itself, and app_info, answered from the worker pool; and
// the page, whose frames its own process draws, is not held waiting. A command whose body or text were
// made on the main thread would hold every small answer until after its own.
// The main thread still turns the large text into the page's string: the longest wait of a small answer
// shows it, printed to read and not checked, as it is the machine's time.
const bridge = (cmd, args = {}) => window.webkit.messageHandlers.bridge.postMessage(JSON.stringify({ cmd, args }));
const rounds = 3;

await bridge("create_save", { name: "Large Answer", universe: null, rules: null });

// One large answer, with how many small answers and frames came before it.
const round = async () => {
  const seen = { main: 0, workers: 0, frames: 0 };
  let before = null;
  let longestWait = 0;
  const sentAt = performance.now();
  const large = bridge("player_ratings").then((text) => {
    before = { ...seen };
    return text;
  });
  const keepAsking = async (cmd, args, counter) => {
    while (before === null) {
      const askedAt = performance.now();
      await bridge(cmd, args);
      seen[counter] += 1;
      if (counter === "main") longestWait = Math.max(longestWait, performance.now() - askedAt);
    }
  };
  const countFrames = () => {
    if (before !== null) return;
    seen.frames += 1;
    requestAnimationFrame(countFrames);
  };
  requestAnimationFrame(countFrames);
  const [text] = await Promise.all([
    large,
    keepAsking("coach_effects", { recruiting: 60, scouting: 40, development: 110 }, "main"),
    keepAsking("app_info", {}, "workers"),
  ]);
  return { text, before, ms: performance.now() - sentAt, longestWait };
};

const faults = [];
const timings = [];
let players = 0;
for (let i = 1; i <= rounds; i += 1) {
  const { text, before, ms, longestWait } = await round();
  const parsed = JSON.parse(text);
  players = Array.isArray(parsed) ? parsed.length : 0;
  if (before.main === 0 || before.workers === 0 || before.frames === 0) {
    faults.push(`round ${i}: ${before.main} main-thread answers, ${before.workers} worker answers, ${before.frames} frames`);
  }
  timings.push(`${text.length} bytes in ${ms.toFixed(0)} ms, longest small wait ${longestWait.toFixed(0)} ms`);
}
return [
  players > 1000 ? "ratings=parsed" : `ratings=${players} players`,
  faults.length === 0 ? "during=answered" : `during=${faults.join("; ")}`,
  `timings=${timings.join("; ")}`,
];
