#!/usr/bin/env bash
# tests/suite_tests.cmake on a made-up test program's listing: each suite becomes one test, a
# parameterized suite keeps its instantiation's prefix and loses the parameters' comments, a long case
# runs alone with a cost ahead of the others (the first listed highest) and out of its suite's filter, a
# suite of long cases only leaves no empty test behind, a suite listed by its name starts early as a
# whole, and CTest reads what it writes. Gathered a few cases to a test, consecutive suites share one
# until it holds that many, the last ones take what is left, and a long case stays out of its suite's
# gathered filter. A long case the program does not have and a program whose listing fails each stop
# the registration.
#   tests/tools/suite_tests_test.sh CMAKE CTEST SUITE_TESTS_CMAKE
set -euo pipefail
cmake=$1 ctest=$2 script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/program" <<'EOF'
#!/bin/sh
[ "$1" = --gtest_list_tests ] || exit 2
[ -n "${FAIL_LISTING:-}" ] && exit 1
cat <<'LIST'
Running main() from gtest_main.cc
Plain.
  One
  Two
Cases/Rows.
  Hold/First  # GetParam() = 4-byte object <01-00 00-00>
  Hold/Second  # GetParam() = 4-byte object <02-00 00-00>
Mixed.
  Quick
  Slow
  Slower
OnlyLong.
  Year
LIST
EOF
chmod +x "$work/program"

failures=0
register() {
  "$cmake" -DPROGRAM="$work/program" -DPREFIX=p -DOUTPUT="$work/tests.cmake" -DLONG_CASES="$1" \
    -DBATCH_CASES="${2:-}" -P "$script" 2>&1
}
# holds NAME TEXT: the registration holds TEXT as a line of its own.
holds() {
  if grep -qxF -- "$2" "$work/tests.cmake"; then echo "ok $1"; else
    echo "FAIL $1: no line $2 in"; cat "$work/tests.cmake"; failures=$((failures + 1))
  fi
}
# lacks NAME TEXT: no line of the registration contains TEXT.
lacks() {
  if grep -qF -- "$2" "$work/tests.cmake"; then
    echo "FAIL $1: $2 in"; cat "$work/tests.cmake"; failures=$((failures + 1))
  else echo "ok $1"; fi
}
# refuses NAME TEXT [ENV...]: the registration fails and says TEXT.
refuses() {
  local name=$1 text=$2 out status=0
  shift 2
  out=$(env "$@" "$cmake" -DPROGRAM="$work/program" -DPREFIX=p -DOUTPUT="$work/refused.cmake" \
    -DLONG_CASES=Mixed.Slow -P "$script" 2>&1) || status=$?
  if [ $status -ne 0 ] && [[ $out == *"$text"* ]] && [ ! -e "$work/refused.cmake" ]; then echo "ok $name"; else
    echo "FAIL $name ($status): $out"; failures=$((failures + 1))
  fi
}

register Mixed.Slower,OnlyLong.Year,Mixed.Slow,Plain >/dev/null
p="\"$work/program\""
holds "a suite in one test" "add_test(\"p.Plain\" $p \"--gtest_filter=Plain.*\")"
holds "a parameterized suite by its prefixed name" "add_test(\"p.Cases/Rows\" $p \"--gtest_filter=Cases/Rows.*\")"
lacks "no parameter's comment" "GetParam"
lacks "no test of the greeting" "Running"
holds "a suite long as a whole keeps its process and starts early" "set_tests_properties(\"p.Plain\" PROPERTIES COST 1001)"
holds "a long case alone" "add_test(\"p.Mixed.Slow\" $p \"--gtest_filter=Mixed.Slow\")"
holds "the first long case listed costs most" "set_tests_properties(\"p.Mixed.Slower\" PROPERTIES COST 1004)"
holds "a later long case costs less" "set_tests_properties(\"p.Mixed.Slow\" PROPERTIES COST 1002)"
holds "the rest of the suite without its long cases" \
  "add_test(\"p.Mixed\" $p \"--gtest_filter=Mixed.*-Mixed.Slow:Mixed.Slower\")"
lacks "no empty suite left by its long cases" "\"p.OnlyLong\""

mkdir "$work/tree"
echo "include(\"$work/tests.cmake\")" >"$work/tree/CTestTestfile.cmake"
listed=$(cd "$work/tree" && "$ctest" -N | grep -c 'Test *#' || true)
if [ "$listed" = 6 ]; then echo "ok CTest reads the six tests"; else
  echo "FAIL CTest read $listed tests"; failures=$((failures + 1))
fi

register Mixed.Slower,OnlyLong.Year,Mixed.Slow 3 >/dev/null
holds "suites gathered until the test holds three cases" \
  "add_test(\"p.Plain..Cases/Rows\" $p \"--gtest_filter=Plain.*:Cases/Rows.*\")"
holds "the last suites take what is left, their long cases apart" \
  "add_test(\"p.Mixed\" $p \"--gtest_filter=Mixed.*-Mixed.Slow:Mixed.Slower\")"
holds "a long case alone among gathered suites" "add_test(\"p.Mixed.Slow\" $p \"--gtest_filter=Mixed.Slow\")"
lacks "no suite in a test of its own once gathered" "\"p.Plain\" "

sed -i 's/  Slow$/  Gone/' "$work/program"
refuses "a long case the program lacks" "has no test Mixed.Slow" -u FAIL_LISTING
refuses "a listing that fails" "listing the tests of" FAIL_LISTING=1

[ $failures -eq 0 ] && echo "suite_tests_test: every case holds" && exit 0
exit 1
