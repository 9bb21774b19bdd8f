#!/usr/bin/env bash
# The program's start, offscreen, from its launch to its main window shown ("/StartupCheck" ends it there),
# against a bare Qt widgets window (a QWidget shown) started the same way: wall time with hyperfine (medians of
# runs taken in turns, so that a machine's changing load weighs on both alike), peak memory with /usr/bin/time
# (medians of the maximum resident size). Goal: at most 1.5 each.
# Both Debian packages: sudo apt-get install hyperfine time.
# Arguments: the build folder (default build-bench). MOR_JOBS limits the build's jobs; MOR_BENCH_RUNS the runs.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-bench}"
runs="${MOR_BENCH_RUNS:-30}"
for tool in hyperfine /usr/bin/time; do
  if ! command -v "$tool" >/dev/null; then
    echo "startup.sh : « $tool » est introuvable ; installez-le : sudo apt-get install hyperfine time" >&2
    exit 1
  fi
done

echo "startup.sh : construction (Release) de mor et de la fenêtre nue dans $build ..."
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -g0" \
  -DMOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "${MOR_JOBS:-$(nproc 2>/dev/null || echo 2)}" --target mor bench_bare_window >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# The user's own options stay out of the measure; the program's texts and Qt's catalogue are French.
export XDG_CONFIG_HOME="$work/config"
export LC_ALL=C.UTF-8
mor="$build/src/mor"
bare="$build/bench/bench_bare_window"

echo "startup.sh : temps écoulé ($runs lancements chacun, hyperfine, en alternance) ..."
# One run of each at a time, in turn and in alternating order: on a loaded machine both meet the same load.
hyperfine -N --style none --warmup 3 --runs 2 -n "fenêtre nue" "$bare" -n "mor /StartupCheck" "$mor /StartupCheck" \
  >/dev/null
: >"$work/wall.txt"
for ((i = 0; i < runs; i++)); do
  if ((i % 2)); then
    hyperfine -N --style none --runs 1 --export-csv "$work/one.csv" -n mor "$mor /StartupCheck" -n nue "$bare" \
      >/dev/null
  else
    hyperfine -N --style none --runs 1 --export-csv "$work/one.csv" -n nue "$bare" -n mor "$mor /StartupCheck" \
      >/dev/null
  fi
  # hyperfine's CSV: command,mean,... in seconds.
  awk -F, 'NR > 1 { print $1, $2 }' "$work/one.csv" >>"$work/wall.txt"
done

# The median of the numbers read on standard input.
median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The median of the peak resident sizes (KiB) of $runs starts of a command.
peak() {
  local i
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>&1
    cat "$work/rss"
  done | median
}
echo "startup.sh : mémoire de pointe ($runs lancements chacun, /usr/bin/time) ..."
bare_rss="$(peak "$bare")"
mor_rss="$(peak "$mor" /StartupCheck)"

bare_wall="$(awk '$1 == "nue" { print $2 }' "$work/wall.txt" | median)"
mor_wall="$(awk '$1 == "mor" { print $2 }' "$work/wall.txt" | median)"
awk -v bw="$bare_wall" -v mw="$mor_wall" -v br="$bare_rss" -v mr="$mor_rss" 'BEGIN {
  printf "\n%-22s %12s %14s\n", "", "temps (médiane)", "mémoire de pointe"
  printf "%-22s %10.1f ms %11.1f MiB\n", "fenêtre nue", bw * 1000, br / 1024
  printf "%-22s %10.1f ms %11.1f MiB\n", "mor /StartupCheck", mw * 1000, mr / 1024
  printf "%-22s %12.2f× %15.2f×   (objectif : 1,5× au plus)\n", "rapport", mw / bw, mr / br
}'
