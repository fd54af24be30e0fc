#!/usr/bin/env bash
# Fails, naming the files, when a C++ file differs from the layout in .clang-format.
set -euo pipefail
cd "$(dirname "$0")/../.."
differ=()
while read -r f; do
  clang-format "$f" | cmp -s - "$f" || differ+=("$f")
done < <(tools/format/files.sh)
if ((${#differ[@]})); then
  echo "[format] these files differ from .clang-format (tools/format/apply.sh lays them out):" >&2
  printf '  %s\n' "${differ[@]}" >&2
  exit 1
fi
echo "[format] every C++ file follows .clang-format"
