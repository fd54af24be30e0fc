#!/usr/bin/env bash
# Runs every test (installing and building what is missing first).
# Exits non-zero on any failure.
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
# --sanitize: the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-sanitize/ (the runtime options and suppressions are in tools/sanitize).
# The content is the same for both builds: build-sanitize/assets is the normal build's.
if [[ ${1:-} == --sanitize ]]; then
  shift
  shared_assets="${TOVELARK_BUILD_DIR:-$top/build}/assets"
  export TOVELARK_BUILD_DIR="$top/build-sanitize" TOVELARK_CMAKE_ARGS="-DTOVELARK_SANITIZE=ON"
  mkdir -p "$shared_assets" "$TOVELARK_BUILD_DIR"
  [[ -e $TOVELARK_BUILD_DIR/assets ]] || ln -s "$shared_assets" "$TOVELARK_BUILD_DIR/assets"
  source "$top/tools/sanitize/environment.sh"
fi
source "$top/tools/setup/prepare.sh" test
echo "[test] running the tests"
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
