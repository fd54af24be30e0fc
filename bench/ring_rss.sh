#!/usr/bin/env bash
# Peak resident memory of the game walking the whole ring in a window
# (bench/ring_walk.txt), in MB. Starts its own X server when there is none.
#
#   bench/ring_rss.sh [TOVELARK [ASSET_DIR]]    (defaults: this build's)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tovelark="${1:-$here/../build/runner/tovelark}"
assets="${2:-$(dirname "$tovelark")/../assets}"
data="$(mktemp -d)"
xpid=""
cleanup() { [ -n "$xpid" ] && kill "$xpid" 2>/dev/null; rm -rf "$data"; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  number=$((100 + RANDOM % 800))
  Xvfb ":$number" -screen 0 1280x720x24 >/dev/null 2>&1 &
  xpid=$!
  export DISPLAY=":$number"
  for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
fi
export SDL_AUDIODRIVER=dummy
python3 - "$tovelark" "$assets" "$data" "$here/ring_walk.txt" <<'PY'
import resource, subprocess, sys
tovelark, assets, data, script = sys.argv[1:]
run = subprocess.run([tovelark, "--script", script, "--assets", assets, "--data-dir", data, "--seed", "1",
                      "--seconds", "60"], capture_output=True, text=True)
peak_kb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
print(f"peak RSS {peak_kb / 1024:.0f} MB (exit {run.returncode}) {tovelark}")
sys.exit(run.returncode)
PY
