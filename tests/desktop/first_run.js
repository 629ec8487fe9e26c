// First start under a fresh HOME: the bridge answers, refuses and runs inline; the page is on its
// own origin under the content security policy; local storage is written for the next start.
// Messages go as their JSON text, as the page sends them; quit_run.js sends one as an object.
const bridge = (cmd, args = {}) => window.webkit.messageHandlers.bridge.postMessage(JSON.stringify({ cmd, args }));
const refusal = async (cmd, args) => {
  try {
    await bridge(cmd, args);
    return "answered";
  } catch (error) {
    return error instanceof Error ? error.message : `not an Error: ${error}`;
  }
};
const checks = [];
const info = JSON.parse(await bridge("app_info"));
checks.push(`version=${info.version}`, `steam=${info.steam}`);
checks.push(`refusal=${await refusal("open_folder", { kind: "crash" })}`);
checks.push(`unknown=${await refusal("no_such_command", {})}`);
checks.push(`argument=${await refusal("log_error", {})}`);
const manyValues = await refusal("app_info", { x: Array.from({ length: 100_001 }, () => ({})) });
checks.push(`values=${manyValues.split(" at line ")[0]}`);
checks.push(`large=${await refusal("log_error", { message: "x".repeat(4 * 1024 * 1024) })}`);
checks.push(`inline=${JSON.parse(await bridge("coach_effects", { recruiting: 60, scouting: 40, development: 110 })).pitches}`);
const report = JSON.parse(await bridge("report_crash", { message: "probe", detail: "from the window test" }));
checks.push(`report=${report.split("\n")[1]}`);
const saved = JSON.parse(await bridge("set_settings", { settings: { fullscreen: false, reduce_motion: true } }));
checks.push(`settings=${saved.fullscreen},${saved.reduce_motion}`);
try {
  eval("1");
  checks.push("eval=allowed");
} catch {
  checks.push("eval=blocked");
}
checks.push(`origin=${location.origin}`, `size=${innerWidth}x${innerHeight}`);
localStorage.setItem("window-test", "kept");
return checks;
