# Sourced by the other scripts: the number of parallel jobs and the one-line phase messages.
# MOR_JOBS, else CMake's CMAKE_BUILD_PARALLEL_LEVEL, else every processor.

# Says what a phase does, in one line.
phase() { printf '==> %s\n' "$*"; }

mor_jobs() {
  local jobs="${MOR_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-}}"
  if [ -z "$jobs" ]; then
    jobs="$(nproc 2>/dev/null || echo 2)"
  elif ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "MOR_JOBS (ou CMAKE_BUILD_PARALLEL_LEVEL) doit être un nombre entier positif, pas « $jobs »." >&2
    return 1
  fi
  echo "$jobs"
}
