#!/usr/bin/env bash
# Several copies of the game on one data folder: RUNNING copies play on (the
# monkey, which saves the ad-pacing counters many times a second of real
# time) while LAUNCHES further copies start, play half a second and end, one
# after another. A launch loses something when it finds no store, or a store
# that is not one (set aside as .corrupt), or sends the first-launch event
# again. Prints the count of launches and of losses, and how often the store
# was replaced between two launches; exits 1 on any loss.
#   tools/stress/shared_data_folder.sh [TOVELARK [LAUNCHES [RUNNING]]]   (default build/runner/tovelark, 200, 3)
set -uo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
tovelark="${1:-$top/build/runner/tovelark}"
launches="${2:-200}"
running="${3:-3}"
work="$(mktemp -d "${TMPDIR:-/tmp}/tovelark-shared-XXXXXX")"
data="$work/data"
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; wait; rm -rf "$work"' EXIT

"$tovelark" --headless --seconds 0.5 --data-dir "$data" >"$work/first.log" 2>&1 ||
  { cat "$work/first.log"; echo "[shared] the first launch failed"; exit 1; }
pids=()
for i in $(seq 1 "$running"); do
  "$tovelark" --monkey --seed "$i" --seconds 1000000 --data-dir "$data" >"$work/running-$i.log" 2>&1 &
  pids+=($!)
done
sleep 1

lost=0 saved=0 readonly=0 replaced=0 last_inode=""
for i in $(seq 1 "$launches"); do
  inode="$(stat -c %i "$data/tovelark.store" 2>/dev/null)"
  [[ -n $last_inode && $inode != "$last_inode" ]] && replaced=$((replaced + 1))
  last_inode=$inode
  log="$work/launch.log"
  "$tovelark" --headless --trace --seconds 0.5 --seed "$i" --data-dir "$data" >"$log" 2>&1
  status=$?
  if [[ $status -ne 0 ]] || grep -qE "is not a store|App launched for the first time|kept as .*corrupt" "$log" ||
     compgen -G "$data/*.corrupt*" >/dev/null; then
    lost=$((lost + 1))
    echo "[shared] launch $i lost something (status $status):"
    grep -E "store|first time" "$log" | head -5
  fi
  if grep -q "its saves are off" "$log"; then readonly=$((readonly + 1)); else saved=$((saved + 1)); fi
done
echo "[shared] $launches launches beside $running running copies: $lost lost something;" \
  "$saved owned the store, $readonly played with saves off; the store was replaced by a save" \
  "between at least $replaced of them"
(( lost == 0 ))
