#!/usr/bin/env bash
# Lists the C++ files that the project's layout (.clang-format) covers: every tracked source and header.
set -euo pipefail
cd "$(dirname "$0")/../.."
git ls-files -- '*.cpp' '*.h'
