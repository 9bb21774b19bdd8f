#!/usr/bin/env bash
# Configures and builds into build/ (Release) or build-tests/ (when called with "tests").
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-app}"
jobs="$(nproc 2>/dev/null || echo 2)"
if [ "$kind" = tests ]; then
  dir=build-tests
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g0" -DMOR_BUILD_TESTS=ON >/dev/null
else
  dir=build
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOR_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$dir" -j "$jobs"
