#!/usr/bin/env bash
# Every frame of the self-playing game in a real window under Xvfb, for one
# or more builds side by side: p50, p99, the worst frame and the counts over
# 16.7, 33 and 50 ms, on SDL's software renderer and on its OpenGL renderer
# (Mesa's software rasteriser under Xvfb), and the slowest frames by name.
#
#   bench/lap_frames.sh [--seconds S] [--frame WxH] [--seed N] [--renderers "software opengl"]
#                       [--keep DIR] [TOVELARK ...]            (default: this tree's build)
# Each TOVELARK needs the --frame-times option and its assets in ../assets.
# Runs take turns (build by build within each renderer), never at once.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds=120 frame=1280x720 seed=4 renderers="software opengl" keep=""
while [[ $# -gt 0 && $1 == --* ]]; do
  case $1 in
    --seconds) seconds=$2 ;;
    --frame) frame=$2 ;;
    --seed) seed=$2 ;;
    --renderers) renderers=$2 ;;
    --keep) keep=$2 ;;
    *) echo "lap_frames.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
builds=("$@")
[[ ${#builds[@]} -gt 0 ]] || builds=("$here/../build/runner/tovelark")
out="${keep:-$(mktemp -d)}"
mkdir -p "$out"
xpid=""
cleanup() { [ -n "$xpid" ] && kill "$xpid" 2>/dev/null; [ -n "$keep" ] || rm -rf "$out"; }
trap cleanup EXIT
# An X server of the frame's size, so that the window is never cut.
number=$((100 + RANDOM % 800))
Xvfb ":$number" -screen 0 "${frame}x24" -nolisten tcp >/dev/null 2>&1 &
xpid=$!
export DISPLAY=":$number" SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done

runs=()
for renderer in $renderers; do
  for i in "${!builds[@]}"; do
    tovelark="$(realpath "${builds[$i]}")"
    assets="$(dirname "$tovelark")/../assets"
    name="$renderer-$i"
    echo "[lap] $renderer, $frame, ${seconds}s: $tovelark" >&2
    rm -rf "$out/$name.data"
    SDL_RENDER_DRIVER=$renderer "$tovelark" --autoplay --seed "$seed" --seconds "$seconds" --frame "$frame" \
      --assets "$assets" --data-dir "$out/$name.data" --frame-times "$out/$name.txt" >"$out/$name.log" 2>&1 ||
      { echo "[lap] the run failed:" >&2; tail -5 "$out/$name.log" >&2; exit 1; }
    runs+=("$name=$tovelark")
  done
done

python3 - "$out" "$frame" "${runs[@]}" <<'PY'
import math, os, sys
out, frame, runs = sys.argv[1], sys.argv[2], sys.argv[3:]
def pct(sorted_ms, p):  # nearest rank
    return sorted_ms[max(0, math.ceil(p / 100 * len(sorted_ms)) - 1)]
print(f"frame {frame}")
print(f"{'renderer':9} {'build':48} {'frames':>6} {'p50':>7} {'p99':>7} {'worst':>7} {'>16.7':>6} {'>33':>5} {'>50':>5}")
slowest = []
for run in runs:
    name, build = run.split("=", 1)
    rows = [line.split() for line in open(os.path.join(out, name + ".txt")) if line.strip()]
    ms = sorted(float(r[-1]) for r in rows)
    if not ms:
        print(f"{name.split('-')[0]:9} {build[-48:]:48} no frames"); continue
    over = lambda limit: sum(1 for v in ms if v > limit)
    print(f"{name.split('-')[0]:9} {build[-48:]:48} {len(ms):>6} {pct(ms, 50):>7.2f} {pct(ms, 99):>7.2f} "
          f"{ms[-1]:>7.2f} {over(16.7):>6} {over(33):>5} {over(50):>5}")
    slowest.append((name, build, sorted(rows, key=lambda r: -float(r[-1]))[:5]))
print("\nslowest frames: number, seconds, screen, update, draw, present, total (ms)")
for name, build, rows in slowest:
    print(f"{name.split('-')[0]} {build}")
    for r in rows: print("   " + " ".join(r))
PY
