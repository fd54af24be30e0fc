#!/usr/bin/env bash
# The real game in a real window: a screenshot of the splash, another after
# the fade into the main menu; they must differ and neither may be blank.
# Then a headless screenshot must be a picture of the frame size.
# Starts its own X server (Xvfb) when there is no display.
#
#   window_test.sh TOVELARK PNG_CHECK ASSET_DIR WORK_DIR
set -u
tovelark=$1 png_check=$2 assets=$3 work=$4
run_limit=60       # seconds a game run may take before it counts as hung
file_limit=10      # seconds to wait for a screenshot file after the run

fail() { echo "window test: $*" >&2; exit 1; }

rm -rf "$work" && mkdir -p "$work/data" || fail "cannot make $work"
export SDL_AUDIODRIVER=dummy  # quiet on machines without a sound card

# Polls for a file instead of trusting a fixed delay.
wait_for_file() {
  local deadline=$((SECONDS + file_limit))
  until [ -s "$1" ]; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}

# Whether FILE is not blank: more than a handful of distinct colours.
check_not_blank() {
  local info
  info=$("$png_check" "$1") || fail "cannot read $1"
  read -r width height colours <<<"$info"
  [ "$colours" -gt 8 ] || fail "$1 is blank ($colours colours, ${width}x${height})"
}

# --- In a window ---------------------------------------------------------
# Ends at its quit; --seconds only caps a run whose window is slow to start.
cat >"$work/window.script" <<SCRIPT
wait 0.5
screenshot $work/splash.png
wait 2
screenshot $work/menu.png
quit
SCRIPT
window_run=("$tovelark" --script "$work/window.script" --seconds 20 --assets "$assets"
            --data-dir "$work/data" --seed 1 --frame-times "$work/frame-times.txt")
if [ -n "${DISPLAY:-}" ]; then
  timeout -k 5 "$run_limit" "${window_run[@]}" >"$work/window.log" 2>&1
else
  command -v xvfb-run >/dev/null || fail "no DISPLAY and no xvfb-run (install xvfb and xauth)"
  timeout -k 5 "$run_limit" xvfb-run -a -s "-screen 0 1280x720x24" "${window_run[@]}" \
    >"$work/window.log" 2>&1
fi
status=$?
[ $status -eq 0 ] || { cat "$work/window.log" >&2; fail "the window run ended with status $status"; }
for shot in splash menu; do
  wait_for_file "$work/$shot.png" || { cat "$work/window.log" >&2; fail "no $shot screenshot"; }
  check_not_blank "$work/$shot.png"
done
differing=$("$png_check" "$work/splash.png" "$work/menu.png") || fail "cannot compare the screenshots"
[ "$differing" -gt 0 ] || fail "the splash and the main menu look the same"

# Every frame shown is recorded: numbers rising, the splash and then the menu,
# the last field the sum of the three parts before it.
awk 'NF != 7 || $1 <= last || $7 < 0 || ($4 + $5 + $6 - $7) > 0.01 || ($7 - $4 - $5 - $6) > 0.01 {
       print "bad frame line " NR ": " $0; bad = 1 }
     { last = $1; screens[$3] = 1 }
     END { if (NR < 60) { print "only " NR " frames recorded"; bad = 1 }
           if (!("SplashScene" in screens) || !("MainMenuScene" in screens)) { print "no splash or menu frames"; bad = 1 }
           exit bad }' "$work/frame-times.txt" >&2 || fail "the frame times are not one good line per frame"

# --- Headless ------------------------------------------------------------
printf 'wait 0.5\nscreenshot %s\n' "$work/headless.png" >"$work/headless.script"
timeout -k 5 "$run_limit" "$tovelark" --headless --frame 1280x720 --script "$work/headless.script" \
  --assets "$assets" --data-dir "$work/data" --seed 1 >"$work/headless.log" 2>&1 ||
  { cat "$work/headless.log" >&2; fail "the headless run failed"; }
wait_for_file "$work/headless.png" || fail "no headless screenshot"
read -r width height colours <<<"$("$png_check" "$work/headless.png")"
[ "${width}x${height}" = 1280x720 ] || fail "the headless screenshot is ${width}x${height}, not 1280x720"

echo "window test: splash and main menu differ ($differing pixels); headless picture is 1280x720"
