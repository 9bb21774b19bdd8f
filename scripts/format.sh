#!/usr/bin/env bash
# Formats the C++ sources of src/, tests/ and bench/ with the root .clang-format (Debian's clang-format).
# With --check, changes nothing: lists what is not formatted and fails, as CI does.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
bash scripts/setup.sh clang-format
mapfile -d '' files < <(find src tests bench -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
if [ "${1:-}" = "--check" ]; then
  phase "Format : vérification de ${#files[@]} fichiers de src/, tests/ et bench/ (clang-format --dry-run)."
  if ! clang-format --dry-run -Werror "${files[@]}"; then
    echo "Des fichiers ne suivent pas .clang-format (ci-dessus) : « bash scripts/format.sh » les met en forme." >&2
    exit 1
  fi
else
  phase "Format : mise en forme de ${#files[@]} fichiers de src/, tests/ et bench/ (clang-format -i)."
  clang-format -i "${files[@]}"
fi
