#!/usr/bin/env bash
# Installs what is needed, builds the application and its sample project, and starts it on the
# installation's files. Every argument is passed on to the program (a project file, /CAQ, /StartupCheck ...);
# a relative file name is taken from the folder the command was started in. It needs a graphical session;
# on a machine without one, QT_QPA_PLATFORM=offscreen starts it anyway. Without a display it says so before
# building, and builds all the same.
set -euo pipefail
caller="$PWD"
cd "$(dirname "$0")/.."
source scripts/common.sh

# Said before the build, which takes minutes the first time. The test is the program's own: a platform asked
# for (QT_QPA_PLATFORM, or -platform among the arguments), or an X11 or Wayland display (DISPLAY,
# WAYLAND_DISPLAY). A platform asked for that needs a display (xcb, wayland) without one passes that test, and
# Qt itself then stops the program.
display_notice() {
  local arg platform
  for arg in "$@"; do
    case "$arg" in -platform | -platform=*) return 0 ;; esac
  done
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then return 0; fi
  if [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Aucune session graphique trouvée (ni DISPLAY, ni WAYLAND_DISPLAY, ni QT_QPA_PLATFORM) : la compilation a lieu quand même, puis le programme s'arrêtera avec son propre message et le code 2." >&2
  else
    local -a platforms
    IFS=';' read -r -a platforms <<<"$QT_QPA_PLATFORM"
    for platform in "${platforms[@]}"; do
      case "${platform%%:*}" in xcb | wayland*) ;; *) return 0 ;; esac
    done
    echo "Aucune session graphique trouvée (ni DISPLAY ni WAYLAND_DISPLAY) pour la plateforme « $QT_QPA_PLATFORM » : la compilation a lieu quand même, puis Qt arrêtera le programme dès son démarrage." >&2
  fi
  echo "Pour le démarrer sans écran : QT_QPA_PLATFORM=offscreen bash scripts/run.sh /StartupCheck" >&2
}
display_notice "$@"

bash scripts/setup.sh
bash scripts/build.sh mor mor_sample_project
program="$PWD/build/src/mor"
phase "Démarrage : ./build/src/mor $*"
# Started from the caller's folder: the program reads relative names from there before it moves to its own.
cd "$caller"
exec "$program" "$@"
