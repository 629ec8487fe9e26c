#!/usr/bin/env bash
# tools/check_layers on small trees: an include down passes; one up, one sideways (two folders of one
# line), one outside the listed folders and a folder of app/ that the list leaves out each fail.
#   tests/tools/check_layers_test.sh CHECK_LAYERS
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tree of engine/, app/error/ and two areas on one line above it, with one file that includes $2.
tree() {
  local root=$work/$1
  mkdir -p "$root/tools" "$root/engine/core" "$root/app/error" "$root/app/alpha" "$root/app/beta"
  printf '# lowest first\nengine\napp/error\napp/alpha app/beta  # siblings\n' >"$root/tools/layers.txt"
  echo '#pragma once' >"$root/engine/core/a.hpp"
  echo '#include "engine/core/a.hpp"' >"$root/app/error/e.hpp"
  echo '#include "app/beta/b.hpp"' >"$root/app/beta/b.cpp"
  printf '#include <vector>\n  #  include "%s"\n' "$2" >"$root/app/alpha/a.cpp"
  echo "$root"
}

failures=0
# expect pass|fail NAME ROOT [TEXT]: the check's outcome on ROOT, and a text its report holds.
expect() {
  local want=$1 name=$2 root=$3 text=${4:-} out status=0
  out=$("$check" "$root" 2>&1) || status=$?
  if [ "$want" = pass ] && [ $status -ne 0 ]; then
    echo "FAIL $name: $out"; failures=$((failures + 1))
  elif [ "$want" = fail ] && { [ $status -ne 1 ] || [[ $out != *"$text"* ]]; }; then
    echo "FAIL $name ($status): $out"; failures=$((failures + 1))
  else
    echo "ok $name"
  fi
}

expect pass "an include down" "$(tree down app/error/e.hpp)"
root=$(tree up app/alpha/a.cpp) && echo '#include "app/alpha/x.hpp"' >"$root/app/error/e.hpp"
expect fail "an include up" "$root" "app/error/e.hpp includes app/alpha/x.hpp, but app/alpha/ is not below app/error/"
expect fail "an include sideways" "$(tree sideways app/beta/b.hpp)" "app/alpha/a.cpp includes app/beta/b.hpp"
expect fail "an include outside the layers" "$(tree outside support/x.hpp)" "which lies in no folder of the layers"
root=$(tree unlisted engine/core/a.hpp) && mkdir -p "$root/app/gamma"
expect fail "a folder the list leaves out" "$root" "app/gamma/ is not listed in tools/layers.txt"
root=$(tree engine app/error/e.hpp) && echo '#include "app/error/e.hpp"' >"$root/engine/core/a.hpp"
expect fail "the engine including app/" "$root" "engine/core/a.hpp includes app/error/e.hpp"

[ $failures -eq 0 ] && echo "check_layers_test: every case holds" && exit 0
exit 1
