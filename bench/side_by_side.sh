#!/usr/bin/env bash
# The speed and memory figures of two builds in one run, side by side:
# every screen's idle frame, the page turn's frames, the first entry to each
# screen, the peak memory over the ring in a window, and the built assets.
#
#   bench/side_by_side.sh OLD_BUILD_DIR [NEW_BUILD_DIR]   (new: this tree's build/)
# Each build dir needs bench/tovelark_bench, runner/tovelark and assets/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
old="$(cd "$1" && pwd)"
new="$(cd "${2:-$here/../build}" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for side in old new; do
  dir=${!side}
  echo "[bench] $side: $dir" >&2
  "$dir/bench/tovelark_bench" --benchmark_filter='ScreenFrame|PageTurnFrame|FirstEntry' \
    --benchmark_format=json >"$out/$side.json" 2>/dev/null
  SDL_RENDER_DRIVER=software "$here/ring_rss.sh" "$dir/runner/tovelark" "$dir/assets" >"$out/$side.rss"
  du -sb "$dir/assets" | cut -f1 >"$out/$side.assets"
done
python3 - "$out" <<'PY'
import json, os, re, sys
out = sys.argv[1]
def load(side):
    rows = {}
    for b in json.load(open(os.path.join(out, side + ".json")))["benchmarks"]:
        name = re.sub(r"/(min_time|iterations|manual_time)[^/]*", "", b["name"]).replace("BM_", "")
        rows[name] = b
    rss = float(re.search(r"peak RSS (\d+)", open(os.path.join(out, side + ".rss")).read()).group(1))
    assets = int(open(os.path.join(out, side + ".assets")).read()) / 1e6
    return rows, rss, assets
(old, old_rss, old_assets), (new, new_rss, new_assets) = load("old"), load("new")
def ms(b, key=None):
    if key: return b.get(key, float("nan"))
    return b["real_time"] * {"ms": 1, "us": 1e-3, "ns": 1e-6}[b["time_unit"]]
print(f"{'measure':44} {'old':>10} {'new':>10}")
def row(label, a, b, unit="ms"):
    print(f"{label:44} {a:>8.2f}{unit:>2} {b:>8.2f}{unit:>2}")
worst = [0, 0]
for name in old:
    if name.startswith("ScreenFrame/"):
        a, b = ms(old[name], "engine_ms"), ms(new[name], "engine_ms")
        row(name + " (engine)", a, b)
        row(name + " (raw SDL)", ms(old[name], "raw_ms"), ms(new[name], "raw_ms"))
        row(name + " allocations", old[name]["allocs"], new[name]["allocs"], "")
        worst = [max(worst[0], a), max(worst[1], b)]
row("idle frame, worst screen", *worst)
for name in old:
    if name.startswith("PageTurnFrame"):
        row(name + " median", ms(old[name], "median_ms"), ms(new[name], "median_ms"))
        row(name + " slowest", ms(old[name], "max_ms"), ms(new[name], "max_ms"))
prepared = [0, 0]
for name in old:
    if name.startswith("FirstEntry/"):
        row(name, ms(old[name]), ms(new[name]))
        if name.endswith("prepared"): prepared = [max(prepared[0], ms(old[name])), max(prepared[1], ms(new[name]))]
row("entry to any screen, prepared, worst", *prepared)
row("peak RSS over the ring in a window", old_rss, new_rss, "MB")
row("built assets", old_assets, new_assets, "MB")
PY
