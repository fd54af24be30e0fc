#!/usr/bin/env bash
# Starts the game (installing and building what playing needs first).
# Arguments go to the game, e.g. ./run.sh --frame 1920x1080
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
source "$top/tools/setup/prepare.sh" play
exec "$build/runner/tovelark" "$@"
