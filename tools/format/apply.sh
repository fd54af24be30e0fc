#!/usr/bin/env bash
# Lays out every C++ file of the tree by .clang-format.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/format/files.sh | xargs clang-format -i
