#!/usr/bin/env bash
# The family document's benchmarks (bench/FamilyDocument.bench.cpp), each size in a process of its own: a
# document made, opened and closed before another size's would leave the heap, the binding's block pool and
# the caches in a state that favours the later sizes, and the benchmark library runs every size of one routine
# before the next routine. Several series (MOR_BENCH_SERIES, default 3) are taken in turn, the machine's load
# printed before each run (it is shared: compare the ratios to the floors taken in the same run).
# MOR_BENCH_SYSTEM_HEAP=1 leaves the C library's heap as it is (a program using the document's API without the
# application's start-up); otherwise the heap is set up as the application's start sets it.
# Arguments: the build folder (default build-bench), then the sizes (default 100 1000 5000).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-bench}"
shift || true
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(100 1000 5000)
series="${MOR_BENCH_SERIES:-3}"
bench="$build/bench/bench"
if [ ! -x "$bench" ]; then
  echo "family.sh : « $bench » est introuvable ; construisez la cible bench (MOR_BUILD_BENCH=ON)." >&2
  exit 1
fi
for s in $(seq "$series"); do
  for n in "${sizes[@]}"; do
    echo "== série $s, $n zones, charge : $(cut -d' ' -f1-3 /proc/loadavg)"
    "$bench" --benchmark_filter="^BM_Family[A-Za-z]*/$n/" 2>/dev/null | grep '^BM_'
  done
done
