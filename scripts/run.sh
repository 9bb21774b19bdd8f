#!/usr/bin/env bash
# Installs what is needed, builds the application and starts it on the installation's files. Every argument
# is passed on to the program (a project file, /CAQ, /StartupCheck ...). It needs a graphical session; on a
# machine without one, QT_QPA_PLATFORM=offscreen starts it anyway.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh mor
exec ./build/src/mor "$@"
