#!/usr/bin/env bash
# The development bridge serves the embedded interface without a key and the commands with it only.
#   bridge_test.sh BRIDGE_PROGRAM
set -euo pipefail
bridge=$1
home=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT

HOME=$home "$bridge" >"$home/listening" &
pid=$!
for _ in $(seq 100); do grep -q key= "$home/listening" 2>/dev/null && break; sleep 0.1; done
line=$(cat "$home/listening")
port=$(sed -E 's/.*127\.0\.0\.1:([0-9]+) .*/\1/' <<<"$line")
key=${line##*key=}
base="http://127.0.0.1:$port"

failures=0
check() {  # check NAME ACTUAL EXPECTED
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: got '$2', expected '$3'"
    failures=$((failures + 1))
  fi
}
status() { curl -s -o /dev/null -w '%{http_code} %{content_type}' "$@"; }

check "page" "$(status "$base/")" "200 text/html; charset=utf-8"
check "page with key" "$(status "$base/?key=$key")" "200 text/html; charset=utf-8"
check "page by name" "$(status "$base/index.html")" "200 text/html; charset=utf-8"
check "missing file" "$(status "$base/missing.js")" "404 text/plain; charset=utf-8"
check "policy" "$(curl -s -D - -o /dev/null "$base/" | grep -ci '^content-security-policy: default-src .self.')" "1"
check "command without key" "$(curl -s -d '{}' "$base/invoke/app_info")" '"wrong or missing bridge key"'
check "command with wrong key" "$(status -H "X-Bridge-Key: x$key" -d '{}' "$base/invoke/app_info")" "403 application/json"
check "command with key" "$(curl -s -H "X-Bridge-Key: $key" -d '{}' "$base/invoke/app_info")" '{"version":"0.2.1","steam":false}'
check "refusal" "$(curl -s -w ' %{http_code}' -H "X-Bridge-Key: $key" -d '{"kind":"x"}' "$base/invoke/open_folder")" '"no such folder" 400'
check "quit" "$(curl -s -H "X-Bridge-Key: $key" -d '{}' "$base/invoke/quit_app")" "null"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: quit_app did not end the bridge"
  failures=$((failures + 1))
else
  wait "$pid" || check "bridge exit status" "$?" "0"
  pid=
fi

[ "$failures" -eq 0 ] || exit 1
echo "bridge test passed"
