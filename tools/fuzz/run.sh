#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang-14 in build-fuzz/ and runs each on its kept
# corpus (fuzz/corpus/NAME); what a run finds beyond the corpus goes to build-fuzz/found/NAME,
# a failing input to build-fuzz/crashes/. Exits non-zero when any target fails.
#   tools/fuzz/run.sh [SECONDS]          each target for SECONDS (default 30)
#   FUZZ_RUNS=N tools/fuzz/run.sh        each target for N executions instead
#   FUZZ_TARGETS="store script" ...      only these targets
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="$top/build-fuzz"
seconds="${1:-30}"
targets=(${FUZZ_TARGETS:-store script sheet index catalogue})
jobs="$(nproc 2>/dev/null || echo 2)"

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  echo "[fuzz] configuring $build"
  mkdir -p "$build"
  CC=clang-14 CXX=clang++-14 cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVELARK_FUZZ=ON -DTOVELARK_WERROR=ON \
    -DTOVELARK_BUILD_TESTS=OFF -DTOVELARK_BUILD_BENCH=OFF -DTOVELARK_BUILD_ASSETS=OFF >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; exit 1; }
fi
echo "[fuzz] building ${targets[*]}"
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}" >"$build/build.log" 2>&1 ||
  { grep -m5 -A5 "error" "$build/build.log"; echo "[fuzz] the build failed (log: $build/build.log)"; exit 1; }

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
limit=(-max_total_time="$seconds")
[[ -n ${FUZZ_RUNS:-} ]] && limit=(-runs="$FUZZ_RUNS")
failed=0
for name in "${targets[@]}"; do
  found="$build/found/$name"
  mkdir -p "$found" "$build/crashes"
  echo "[fuzz] $name: ${limit[*]} on fuzz/corpus/$name"
  if "$build/fuzz/fuzz_$name" "${limit[@]}" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build/crashes/$name-" "$found" "$top/fuzz/corpus/$name" >"$build/$name.log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^Done" "$build/$name.log" | sed "s/^/[fuzz] $name: /"
  else
    tail -40 "$build/$name.log"
    echo "[fuzz] $name FAILED (log: $build/$name.log)"
    failed=1
  fi
done
exit $failed
