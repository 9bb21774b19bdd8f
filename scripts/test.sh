#!/usr/bin/env bash
# Installs what is needed, builds everything with the tests (warnings are errors) and runs every test.
# A failing test is printed in full with its output; passing ones only move one progress line; CTest's
# summary comes last. MOR_JOBS (or CMAKE_BUILD_PARALLEL_LEVEL) limits the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
jobs="$(mor_jobs)"
bash scripts/setup.sh
bash scripts/build.sh
phase "Tests : toute la suite, $jobs à la fois ; les échecs s'affichent en entier, le bilan à la fin."
cd build
tty=0
[ -t 1 ] && tty=1
set +e
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" 2>&1 | bash ../scripts/ctest-filter.sh "$tty"
status=("${PIPESTATUS[@]}")
set -e
[ "${status[1]}" = 0 ] || exit "${status[1]}"
exit "${status[0]}"
