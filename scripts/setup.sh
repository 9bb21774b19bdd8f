#!/usr/bin/env bash
# Installs the Debian packages the project needs; apt is skipped when all are present. Arguments: more
# packages wanted by the caller (the format check asks for clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
PACKAGES=(
  g++ cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libpugixml-dev libpcre2-dev libcrypto++-dev zlib1g-dev libminizip-dev
  qt6-base-dev libqt6printsupport6 libgl-dev qt6-translations-l10n
  ca-certificates
  "$@"
)
phase "Installation : vérification des paquets Debian nécessaires (apt seulement s'il en manque)."
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installation des paquets manquants : ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Ce compte n'est pas administrateur (root) et la commande sudo est absente." >&2
      echo "Demandez à un administrateur d'installer ces paquets, ou ouvrez une session root et lancez :" >&2
      echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
      echo "puis relancez cette commande." >&2
      exit 1
    fi
    SUDO="sudo"
  fi
  # apt's and dpkg's own progress goes to a log, shown only when the installation fails.
  log="$(mktemp)"
  trap 'rm -f "$log"' EXIT
  if ! { $SUDO apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
    >"$log" 2>&1 </dev/null; then
    cat "$log" >&2
    echo "L'installation des paquets a échoué (sortie d'apt ci-dessus)." >&2
    exit 1
  fi
fi
