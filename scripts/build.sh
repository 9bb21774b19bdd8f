#!/usr/bin/env bash
# Configures and builds into build/: one folder and one configuration for both README commands, so the
# second reuses what the first compiled. Arguments: the targets to build (all of them when none).
# Release optimisation without debugging information (quicker to compile); warnings are errors, as in CI.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -g0" \
  -DMOR_BUILD_TESTS=ON -DMOR_WERROR=ON >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build -j "$jobs" --target "$@"
else
  cmake --build build -j "$jobs"
fi
