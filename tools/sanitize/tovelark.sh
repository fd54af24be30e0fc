#!/usr/bin/env bash
# The sanitizer build's game, ready to run by hand, in a window as well as headless:
#   tools/sanitize/tovelark.sh [TOVELARK OPTIONS...]   (runs build-sanitize/runner/tovelark)
# With the runtime options of environment.sh, and with Mesa's software GL driver preloaded:
# libGL or libEGL loads that driver for a window and unloads it again before LeakSanitizer's
# check at exit, so the few blocks it keeps for the whole run (240 bytes) belong to no module
# any more and no suppression can name them. Preloaded, it stays loaded and they are no leak
# (the window tests do the same: tovelark_discover_tests in tests/CMakeLists.txt).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$top/tools/sanitize/environment.sh"
preload=()
for library in /usr/lib/*/dri/swrast_dri.so /usr/lib/*/libEGL_mesa.so.0; do
  [[ -e $library ]] && preload+=("$library")
done
if (( ${#preload[@]} )); then
  joined="$(IFS=:; echo "${preload[*]}")"
  export LD_PRELOAD="$joined${LD_PRELOAD:+:$LD_PRELOAD}"
fi
exec "${TOVELARK_SANITIZE_BINARY:-$top/build-sanitize/runner/tovelark}" "$@"
