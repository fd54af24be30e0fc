#!/usr/bin/env bash
# The sanitizer build's game started by hand in a window (tools/sanitize/tovelark.sh, without
# the test suite's own environment) ends cleanly: no leak report, exit 0.
#   sanitized_window_test.sh SOURCE_ROOT TOVELARK ASSET_DIR WORK_DIR
set -u
root=$1 tovelark=$2 assets=$3 work=$4
rm -rf "$work" && mkdir -p "$work" || exit 1
printf 'wait 1\nquit\n' >"$work/quit.script"
run=(env -u LD_PRELOAD -u ASAN_OPTIONS -u LSAN_OPTIONS -u UBSAN_OPTIONS TOVELARK_SANITIZE_BINARY="$tovelark"
     "$root/tools/sanitize/tovelark.sh" --script "$work/quit.script" --assets "$assets" --data-dir "$work/data")
if [ -n "${DISPLAY:-}" ]; then
  timeout -k 5 60 "${run[@]}" >"$work/run.log" 2>&1
else
  timeout -k 5 60 xvfb-run -a -s "-screen 0 1280x720x24" "${run[@]}" >"$work/run.log" 2>&1
fi
status=$?
if [ $status -ne 0 ] || grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/run.log"; then
  cat "$work/run.log" >&2
  echo "sanitized window test: the run ended with status $status" >&2
  exit 1
fi
echo "sanitized window test: ended cleanly"
