#!/usr/bin/env bash
# ./run.sh on a built tree: the set-up's messages go to standard error, so
# `./run.sh --headless --trace > t.txt` holds the game's trace and nothing else.
#
#   run_stdout_test.sh SOURCE_DIR BUILD_DIR WORK_DIR
set -u
source_dir=$1 build=$2 work=$3
fail() { echo "run.sh test: $*" >&2; exit 1; }

rm -rf "$work" && mkdir -p "$work" || fail "cannot make $work"
TOVELARK_BUILD_DIR="$build" TOVELARK_JOBS=1 "$source_dir/run.sh" --headless --trace --seconds 1.2 \
  --data-dir "$work/data" >"$work/out.txt" 2>"$work/err.txt"
status=$?
[ $status -eq 0 ] || { cat "$work/err.txt" >&2; fail "./run.sh ended with status $status"; }
grep -q '^\[setup\] building' "$work/err.txt" || { cat "$work/err.txt" >&2; fail "the set-up said nothing on standard error"; }
stray=$(grep -vE '^[0-9]+\.[0-9]{3} [a-z]' "$work/out.txt" | head -5)
[ -z "$stray" ] || fail "standard output holds more than the trace: $stray"
head -1 "$work/out.txt" | grep -q ' view.frame 1280x720$' || fail "the trace does not begin the output: $(head -1 "$work/out.txt")"
grep -q ' scene.replace MainMenuScene fade 0.5$' "$work/out.txt" || fail "the trace is not whole"
rm -rf "$work"
echo "run.sh test: passed"
