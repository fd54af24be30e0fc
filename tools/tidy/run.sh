#!/usr/bin/env bash
# clang-tidy (.clang-tidy, and the game folders' own) over the game and the
# engine, from the build's compile_commands.json; fails on any finding.
#   tools/tidy/run.sh [BUILD_DIR]      (default build; TOVELARK_JOBS files at once)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "[tidy] no $build/compile_commands.json: build first (./test.sh)" >&2
  exit 2
fi
mapfile -t files < <(git ls-files -- 'app/*.cpp' 'menu/*.cpp' 'activities/*.cpp' 'parents/*.cpp' 'screens/*.cpp' \
  'engine/*.cpp')
# Each file as an exact path (run-clang-tidy takes regular expressions).
patterns=()
for f in "${files[@]}"; do patterns+=("^$PWD/${f//./\\.}\$"); done
# The flags are the compiler's, -Werror too. As CMakeLists.txt tells clang: init(arguments...) is
# the two-phase build of createAutoreleased, never an override, so no overloaded-virtual.
if ! run-clang-tidy-14 -p "$build" -j "${TOVELARK_JOBS:-$(nproc)}" -quiet -extra-arg=-Wno-overloaded-virtual \
  "${patterns[@]}" >"$build/tidy.log" 2>&1; then
  grep -E '(warning|error):' "$build/tidy.log" | sort -u >&2 || cat "$build/tidy.log" >&2
  echo "[tidy] findings above (whole log: $build/tidy.log)" >&2
  exit 1
fi
echo "[tidy] ${#files[@]} files of the game and the engine: no findings"
