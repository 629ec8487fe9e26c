#!/usr/bin/env bash
# End-to-end test of the real program under Xvfb with a temporary HOME: the page loads, answers
# commands through its bridge, keeps its local storage, answers small commands while a large answer is
# made, and the program ends with status 0 when the window is closed, when Quit is chosen in the menu and
# on quit_app.
#   window_test.sh PROGRAM ARTIFACT_FOLDER     (the screenshot is left in the artifact folder)
set -euo pipefail
# The runs share one X server.
if [ -z "${BT_WINDOW_TEST_DISPLAY:-}" ]; then
  export BT_WINDOW_TEST_DISPLAY=1
  exec timeout -k 5 220 xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp" "$0" "$@"
fi
program=$1
artifacts=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$artifacts"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home NO_AT_BRIDGE=1

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# One run of the program; prints its output and returns its status.
run() {
  local status=0
  timeout -k 5 60 "$program" "$@" >"$home/out" 2>"$home/err" || status=$?
  echo "--- brenlow-tambrel $* (status $status)"
  cat "$home/out"
  return $status
}
expect() {  # expect CHECK: the last run's result holds the text "CHECK"
  grep -qF "\"$1\"" "$home/out" || fail "expected \"$1\""
}

status=0
run --test-script "$here/first_run.js" --test-snapshot "$artifacts/window.png" --test-end close || status=$?
[ "$status" -eq 0 ] || { fail "closing the window ended with status $status"; cat "$home/err"; }
for check in version=0.2.1 steam=false "refusal=no such folder" "unknown=Command no_such_command not found" \
  "argument=invalid args \`message\` for command \`log_error\`: command log_error missing required key message" \
  "values=invalid request: more than 100000 values" "large=the request is over the 4 MB limit" \
  inline=4 "report=UI error: probe" settings=false,true eval=blocked origin=app://brenlow size=1400x900; do
  expect "$check"
done
[ "$(head -c 8 "$artifacts/window.png" 2>/dev/null | od -An -c | tr -d ' ')" = "211PNG\r\n032\n" ] ||
  fail "no PNG screenshot in $artifacts/window.png"
data="$HOME/Library/Application Support/com.brenlowtambrel.game"
[ "$(cat "$data/settings.json" 2>/dev/null)" = $'{\n  "fullscreen": false,\n  "reduce_motion": true\n}' ] ||
  fail "settings.json was not written"
ls "$data/logs"/crash-*.txt >/dev/null 2>&1 || fail "no crash report from report_crash"

status=0
run --test-script "$here/second_run.js" --test-end menu-quit || status=$?
[ "$status" -eq 0 ] || { fail "Quit in the menu ended with status $status"; cat "$home/err"; }
for check in stored=kept popup=blocked origin=app://brenlow; do expect "$check"; done

status=0
run --test-script "$here/quit_run.js" || status=$?
[ "$status" -eq 0 ] || { fail "quit_app ended with status $status"; cat "$home/err"; }
grep -q "still running" "$home/out" && fail "quit_app did not end the program"

status=0
run --test-script "$here/large_answer_run.js" --test-end close || status=$?
[ "$status" -eq 0 ] || { fail "the run with a large answer ended with status $status"; cat "$home/err"; }
for check in ratings=parsed during=answered; do expect "$check"; done

[ "$failures" -eq 0 ] || exit 1
echo "window test passed"
