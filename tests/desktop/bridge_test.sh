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
check "body that is not UTF-8" \
  "$(printf '{"message":"\xff"}' | curl -s -o /dev/null -w '%{http_code}' -H "X-Bridge-Key: $key" --data-binary @- "$base/invoke/log_error")" "400"
check "its refusal" \
  "$(printf '{"message":"\xff"}' | curl -s -H "X-Bridge-Key: $key" --data-binary @- "$base/invoke/log_error" | cut -c1-23)" \
  '"invalid request body: '

# A body over the 4 MB limit is refused before it is read, on every path and without the key: the
# answer comes although the body never does.
status_line() {  # status_line PATH: the status line answering a request that announces 512 MB of body
  local fd line
  exec {fd}<>"/dev/tcp/127.0.0.1/$port"
  printf 'POST %s HTTP/1.1\r\nHost: x\r\nContent-Length: 536870912\r\n\r\n' "$1" >&"$fd"
  IFS= read -r -t 5 line <&"$fd" || line="no answer"
  exec {fd}>&-
  printf '%s' "${line%$'\r'}"
}
check "announced body over the limit" "$(status_line /some/page)" "HTTP/1.1 413 Payload Too Large"
check "announced body over the limit to a command" "$(status_line /invoke/app_info)" "HTTP/1.1 413 Payload Too Large"
head -c $((4 * 1024 * 1024 + 1)) /dev/zero | tr '\0' ' ' >"$home/big-body"
check "body over the limit" \
  "$(curl -s -w ' %{http_code}' -H "X-Bridge-Key: $key" --data-binary @"$home/big-body" "$base/invoke/log_error")" \
  '"the request is over the 4 MB limit" 413'

# A body sent in chunks announces no length: it is read up to the limit and refused past it, the same
# way, and the client still gets the answer although it was sending more.
chunked() { curl -s -w ' %{http_code}' -H "X-Bridge-Key: $key" -H 'Transfer-Encoding: chunked' \
  -H 'Content-Type: application/json' --data-binary @"$1" "$base/invoke/$2"; }
printf '{}' >"$home/small-body"
check "chunked body" "$(chunked "$home/small-body" app_info)" '{"version":"0.2.1","steam":false} 200'
check "chunked body over the limit" "$(chunked "$home/big-body" log_error)" '"the request is over the 4 MB limit" 413'
head -c $((20 * 1024 * 1024)) /dev/zero | tr '\0' ' ' >"$home/huge-body"
check "chunked body far over the limit" "$(chunked "$home/huge-body" log_error)" '"the request is over the 4 MB limit" 413'
# A body within the limit that holds a value every few bytes is refused before it is built whole.
{
  printf '{"x":['
  head -c $((4 * 1024 * 1024 / 3 - 3)) /dev/zero | sed 's/\x0/{},/g'
  printf '{}]}'
} >"$home/many-values"
check "body of too many values" \
  "$(curl -s -w ' %{http_code}' -H "X-Bridge-Key: $key" -H 'Content-Type: application/json' \
    --data-binary @"$home/many-values" "$base/invoke/app_info")" \
  '"invalid request body: more than 100000 values at line 1 column 300001" 400'

# Connections that send half a request and wait, or send a byte at a time, are dropped 2 s after they
# connect, however they trickle, so they do not stall the calls of others.
idle=()
for _ in $(seq 30); do
  exec {fd}<>"/dev/tcp/127.0.0.1/$port"
  printf 'POST /invoke/app_info HTTP/1.1\r\nHost: x\r\n' >&"$fd"
  idle+=("$fd")
done
trickling=()
for _ in $(seq 8); do
  (
    exec 3<>"/dev/tcp/127.0.0.1/$port"
    printf 'POST /invoke/app_info HTTP/1.1\r\nHost: x\r\nX-Pad: ' >&3
    for _ in $(seq 40); do
      sleep 0.25
      printf 'a' >&3 2>/dev/null || exit 0
    done
  ) &
  trickling+=("$!")
done
sleep 0.2
started=$(date +%s%N)
answer=$(curl -s --max-time 15 -H "X-Bridge-Key: $key" -d '{}' "$base/invoke/app_info")
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
check "a call beside idle and trickling connections" "$answer" '{"version":"0.2.1","steam":false}'
[ "$elapsed_ms" -lt 3500 ] || check "a call beside idle and trickling connections" "${elapsed_ms} ms" "under 3500 ms"
for fd in "${idle[@]}"; do exec {fd}>&-; done
for p in "${trickling[@]}"; do kill "$p" 2>/dev/null || true; done
wait "${trickling[@]}" 2>/dev/null || true

# Large answers come compressed fast for a client that takes Brotli or gzip; small ones as they are.
invoke() { curl -s -H "X-Bridge-Key: $key" -d "$2" "${@:3}" "$base/invoke/$1"; }
encoding() { curl -s -o /dev/null -D - -H "X-Bridge-Key: $key" -H "Accept-Encoding: $2" -d '{}' "$base/invoke/$1" |
  tr -d '\r' | sed -n 's/^[Cc]ontent-[Ee]ncoding: //p'; }
check "small answer" "$(encoding app_info 'gzip, deflate, br')" ""
invoke create_save '{"name":"Bridge"}' >/dev/null
invoke player_ratings '{}' >"$home/plain.json"
check "large answer, Brotli" "$(encoding player_ratings 'gzip, deflate, br')" "br"
check "large answer, gzip" "$(encoding player_ratings 'br;q=0, gzip')" "gzip"
check "large answer, neither" "$(encoding player_ratings 'identity')" ""
check "Brotli body" "$(invoke player_ratings '{}' -H 'Accept-Encoding: br' | brotli -d | cmp - "$home/plain.json" && echo same)" "same"
check "gzip body" "$(invoke player_ratings '{}' -H 'Accept-Encoding: gzip' | gunzip | cmp - "$home/plain.json" && echo same)" "same"
[ "$(wc -c <"$home/plain.json")" -gt 100000 ] || check "ratings size" "$(wc -c <"$home/plain.json")" "over 100000"

check "quit" "$(curl -s -H "X-Bridge-Key: $key" -d '{}' "$base/invoke/quit_app")" "null"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: quit_app did not end the bridge"
  failures=$((failures + 1))
else
  wait "$pid" || check "bridge exit status" "$?" "0"
  pid=
fi

# --port takes a port number and nothing else.
for bad in abc 0 65536 70000 12x -5 ""; do
  code=0
  HOME=$home timeout 5 "$bridge" --port "$bad" >/dev/null 2>&1 || code=$?
  check "--port '$bad'" "$code" "2"
done
code=0
HOME=$home timeout 5 "$bridge" --port >/dev/null 2>&1 || code=$?
check "--port without a value" "$code" "2"

[ "$failures" -eq 0 ] || exit 1
echo "bridge test passed"
