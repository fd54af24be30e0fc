#!/usr/bin/env bash
# Installs what is missing (as root), configures when needed and builds incrementally.
# Sourced by run.sh with "play" (only what playing needs: the game and its content) and by
# test.sh with "test" (everything, tests and benchmarks too). Prints its progress as it goes,
# on standard error: the caller's standard output carries only what it runs afterwards
# (./run.sh --headless --trace > t.txt holds the game's trace and nothing else).
set -euo pipefail
exec {caller_stdout}>&1 1>&2

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${TOVELARK_BUILD_DIR:-$top/build}"
setup_mode="${1:-test}"
case "$setup_mode" in
  play) package_lists=(packages-play.txt) ;;
  test) package_lists=(packages-play.txt packages-test.txt) ;;
  *) echo "[setup] unknown mode '$setup_mode' (play or test)" >&2; exit 2 ;;
esac

# --- packages -----------------------------------------------------------------------------
mapfile -t wanted < <(cd "$top/tools/setup" && sed -e 's/#.*//' -e 's/[[:space:]]//g' "${package_lists[@]}" | awk NF)
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# apt-get with its progress shown. Several installs may run at once on one machine: dpkg's lock
# is waited for by apt itself; the lists and archive locks are not, so those are retried here.
apt_get() {
  local err tries=0
  err="$(mktemp)"
  while true; do
    if { apt-get -o DPkg::Lock::Timeout=600 "$@" 2>&1 1>&3 | tee "$err" >&2; } 3>&1; then
      rm -f "$err"; return 0
    fi
    if grep -q "Could not get lock" "$err" && ((++tries < 120)); then
      echo "[setup] apt is busy with another install; trying again in 5 s"
      sleep 5
      continue
    fi
    rm -f "$err"; return 1
  done
}

if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "[setup] these packages are missing; install them with:"
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}"
    exit 1
  fi
  echo "[setup] installing ${#missing[@]} packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  echo "[setup] apt-get update"
  if ! apt_get update; then
    echo "[setup] 'apt-get update' failed (see apt's messages above). Check the network and" >&2
    echo "[setup] /etc/apt/sources.list, then run it by hand: apt-get update" >&2
    exit 1
  fi
  if ! apt_get install -y --no-install-recommends "${missing[@]}"; then
    echo "[setup] installing the packages failed (see apt's messages above). Run it by hand:" >&2
    echo "  apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi

# --- configure ----------------------------------------------------------------------------
# Configured again whenever the build files are missing, the last configure did not finish,
# the build folder belongs to another checkout, or the tests are wanted and were left out.
# TOVELARK_JOBS: how many compilers run at once (default: one per core).
jobs="${TOVELARK_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cache="$build/CMakeCache.txt"
configured_ok="$build/CMakeFiles/tovelark-configured"
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$cache" 2>/dev/null; }

reason=""
config_args=()
if [[ -f "$cache" && "$(cache_value CMAKE_HOME_DIRECTORY)" != "$top" ]]; then
  echo "[setup] $build was configured for $(cache_value CMAKE_HOME_DIRECTORY); starting it afresh"
  rm -rf "$cache" "$build/CMakeFiles"
fi
if [[ ! -f "$cache" ]]; then
  reason="no build files yet"
  if [[ $setup_mode == play ]]; then
    config_args+=(-DTOVELARK_BUILD_TESTS=OFF -DTOVELARK_BUILD_BENCH=OFF)
  fi
elif [[ ! -f "$configured_ok" || ! -f "$build/Makefile" ]]; then
  reason="the last configure did not finish"
fi
if [[ $setup_mode == test && -f "$cache" ]] &&
   [[ "$(cache_value TOVELARK_BUILD_TESTS)" == OFF || "$(cache_value TOVELARK_BUILD_BENCH)" == OFF ||
      "$(cache_value TOVELARK_WERROR)" != ON ]]; then
  reason="${reason:-the options of the test build were not set}"
fi
if [[ $setup_mode == test ]]; then
  config_args+=(-DTOVELARK_BUILD_TESTS=ON -DTOVELARK_BUILD_BENCH=ON -DTOVELARK_WERROR=ON)
fi
# Extra configure options of a build folder of its own (./test.sh --sanitize).
read -r -a extra_config <<<"${TOVELARK_CMAKE_ARGS:-}"
config_args+=("${extra_config[@]}")

if [[ -n "$reason" ]]; then
  echo "[setup] configuring $build ($reason)"
  rm -f "$configured_ok"
  if ! cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${config_args[@]}"; then
    echo "[setup] configuring failed: the first 'CMake Error' above says why" >&2
    echo "[setup] (more in $build/CMakeFiles/CMakeError.log). Fix it and run again: the next run configures again." >&2
    exit 1
  fi
  touch "$configured_ok"
fi

# --- build --------------------------------------------------------------------------------
build_targets=()
[[ $setup_mode == play ]] && build_targets=(--target tovelark assets)
echo "[setup] building (${jobs} jobs${build_targets:+, the game and its content only})"
if ! cmake --build "$build" -j "$jobs" "${build_targets[@]}"; then
  echo "[setup] the build failed: the first error above says why" >&2
  exit 1
fi
exec 1>&"$caller_stdout" {caller_stdout}>&-
