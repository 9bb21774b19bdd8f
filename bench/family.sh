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
if [ ! -x "$build/bench/bench" ]; then
  echo "family.sh : « $build/bench/bench » est introuvable ; construisez la cible bench (MOR_BUILD_BENCH=ON)." >&2
  exit 1
fi
# The benchmark finds install/ from the folder it was built in (its sources are named relative to it).
cd "$build"
bench=bench/bench
for s in $(seq "$series"); do
  for n in "${sizes[@]}"; do
    echo "== série $s, $n zones, charge : $(cut -d' ' -f1-3 /proc/loadavg)"
    # A run that fails says why (its standard error) and stops the series.
    out="$("$bench" --benchmark_filter="^BM_Family[A-Za-z]*/$n/" 2>&1)" || {
      echo "$out" >&2
      exit 1
    }
    grep '^BM_' <<<"$out" || true
  done
done
