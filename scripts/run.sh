#!/usr/bin/env bash
# Installs what is needed, builds the application and its sample project, and starts it on the
# installation's files. Every argument is passed on to the program (a project file, /CAQ, /StartupCheck ...);
# a relative file name is taken from the folder the command was started in. It needs a graphical session;
# on a machine without one, QT_QPA_PLATFORM=offscreen starts it anyway.
set -euo pipefail
caller="$PWD"
cd "$(dirname "$0")/.."
source scripts/common.sh
bash scripts/setup.sh
bash scripts/build.sh mor mor_sample_project
args=()
for a in "$@"; do
  # The program works from its own folder: a file named relative to the caller's folder is made absolute.
  if [[ "$a" != /* && "$a" != -* && -e "$caller/$a" ]]; then a="$caller/$a"; fi
  args+=("$a")
done
phase "Démarrage : ./build/src/mor ${args[*]:-}"
exec ./build/src/mor "${args[@]}"
