#!/usr/bin/env bash
# Checks that a shared library loads on 16 KB-page devices: every LOAD
# segment of it must be aligned to 0x4000 or more (readelf, from binutils).
#
#   load_alignment_check.sh LIBRARY
set -euo pipefail
library="$1"
if ! command -v readelf >/dev/null; then
  echo "readelf is missing (Debian: binutils)" >&2
  exit 1
fi
# "LOAD offset vaddr paddr filesz memsz flags align": the alignment is the last field.
aligns=$(readelf -lW "$library" | awk '$1 == "LOAD" { print $NF }')
if [ -z "$aligns" ]; then
  echo "FAIL: $library has no LOAD segments" >&2
  exit 1
fi
status=0
for align in $aligns; do
  if (( align < 0x4000 )); then
    echo "FAIL: $library has a LOAD segment aligned to $align, under 0x4000 (16 KB pages)" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "$library: every LOAD segment aligned to 0x4000 or more ($(echo $aligns | tr '\n' ' '))"
exit $status
