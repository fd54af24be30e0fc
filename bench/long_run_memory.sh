#!/usr/bin/env bash
# The self-playing game over a long headless run: samples its resident memory
# every second and prints the samples, then the first, lowest, highest and last.
#   bench/long_run_memory.sh [TOVELARK] [GAME_SECONDS] [SEED]
set -euo pipefail
tovelark=${1:-build/runner/tovelark}
seconds=${2:-36000}
seed=${3:-3}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$tovelark" --headless --autoplay --seconds "$seconds" --seed "$seed" --data-dir "$data" >/dev/null 2>"$data/err" &
pid=$!
samples=()
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  [[ -n "$rss" ]] && samples+=("$rss") && echo "${#samples[@]}s ${rss} KB"
  sleep 1
done
status=0
wait "$pid" || status=$?
((status == 0)) || { tail -3 "$data/err" >&2; echo "the run failed with status $status" >&2; exit 1; }
((${#samples[@]})) || { echo "the run ended before a sample"; exit 0; }
sorted=($(printf '%s\n' "${samples[@]}" | sort -n))
echo "resident memory over ${seconds} s of game time (${#samples[@]} samples, KB):" \
     "first ${samples[0]}, lowest ${sorted[0]}, highest ${sorted[-1]}, last ${samples[-1]}"
