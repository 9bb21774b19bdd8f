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
program="$PWD/build/src/mor"
phase "Démarrage : ./build/src/mor $*"
# Started from the caller's folder: the program reads relative names from there before it moves to its own.
cd "$caller"
exec "$program" "$@"
