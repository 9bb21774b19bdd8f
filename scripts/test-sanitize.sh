#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ (or the folder
# named by MOR_ASAN_DIR) and runs every test there; the first report stops the test that made it.
# Not part of CI (slower). MOR_JOBS (or CMAKE_BUILD_PARALLEL_LEVEL) limits the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
jobs="$(mor_jobs)"
bash scripts/setup.sh
dir="${MOR_ASAN_DIR:-build-asan}"
phase "Configuration : CMake prépare $dir/ (débogage, AddressSanitizer et UndefinedBehaviorSanitizer)."
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DMOR_BUILD_TESTS=ON -DMOR_SANITIZE=ON >"$log" 2>&1; then
  cat "$log" >&2
  echo "La configuration a échoué (sortie de CMake ci-dessus)." >&2
  exit 1
fi
phase "Compilation instrumentée : $jobs tâches en parallèle ; la première peut prendre plusieurs minutes."
cmake --build "$dir" -j "$jobs"
phase "Tests instrumentés : toute la suite, $jobs à la fois ; le premier rapport arrête le test."
supp="$PWD/scripts/lsan.supp"
cd "$dir"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$supp:print_suppressions=0"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
