#!/usr/bin/env bash
# Configures and builds into build/: one folder and one configuration for both README commands, so the
# second reuses what the first compiled. Arguments: the targets to build (all of them when none).
# Release optimisation without debugging information (quicker to compile); warnings are errors, as in CI.
# MOR_JOBS (or CMAKE_BUILD_PARALLEL_LEVEL) limits the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
jobs="$(mor_jobs)"
first=0
[ -f build/.ninja_log ] || first=1

phase "Configuration : CMake prépare le dossier build/ (Ninja, optimisé, tests compris)."
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -g0" \
  -DMOR_BUILD_TESTS=ON -DMOR_WERROR=ON >"$log" 2>&1; then
  cat "$log" >&2
  echo "La configuration a échoué (sortie de CMake ci-dessus)." >&2
  exit 1
fi

what="${*:-tout le projet}"
if [ "$first" = 1 ]; then
  # The figures were measured without a compiler cache on an idle 8-core machine: the whole project 413 s
  # (some 52 minutes of one core's work), the program and its sample project (scripts/run.sh) 127 s of them.
  if [ $# -eq 0 ]; then
    cost="quelque 52 minutes de travail d'un cœur, partagées entre les cœurs libres (7 minutes sur 8 cœurs libres, quelque 27 minutes sur 2, davantage sur une machine chargée)"
  elif [ "$*" = "mor mor_sample_project" ]; then
    cost="quelque 16 minutes de travail d'un cœur (des 52 du projet entier), partagées entre les cœurs libres (un peu plus de 2 minutes sur 8 cœurs libres, quelque 9 minutes sur 2, davantage sur une machine chargée)"
  else
    cost="une part des 52 minutes de travail d'un cœur du projet entier, partagées entre les cœurs libres"
  fi
  phase "Compilation ($what) : $jobs tâches en parallèle. Sans le cache du compilateur, cette première compilation demande $cost ; MOR_JOBS=N en limite le nombre."
else
  phase "Compilation ($what) : $jobs tâches en parallèle, seulement ce qui manque ou a changé."
fi
if [ $# -gt 0 ]; then
  cmake --build build -j "$jobs" --target "$@"
else
  cmake --build build -j "$jobs"
fi
