#!/usr/bin/env bash
# Runs every test (installing and building what is missing first).
# Exits non-zero on any failure.
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
source "$top/tools/setup/prepare.sh" test
echo "[test] running the tests"
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
