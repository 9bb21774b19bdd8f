#!/usr/bin/env bash
# The program's start, offscreen, from its launch to its main window shown ("/StartupCheck" ends it there),
# against a bare Qt widgets window started the same way; farm-bench runs them in turn and gives the ratio of
# wall time and of peak memory pair by pair (goal: at most 1.5 each). Builds a Release folder of its own.
# Arguments: the build folder (default build-bench).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-bench}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -g0" \
  -DMOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target mor bench_bare_window
export QT_QPA_PLATFORM=offscreen
# The user's own options stay out of the measure.
XDG_CONFIG_HOME="$(mktemp -d)" farm-bench -n 10 --vs "$build/bench/bench_bare_window" -- "$build/src/mor" /StartupCheck
