#!/usr/bin/env bash
# Reads CTest's output: a failed test's line and its output are printed in full, a passed test only moves
# one progress line (rewritten in place on a terminal, said once otherwise), CTest's summary is printed as
# it comes. Argument: 1 when the output is a terminal.
exec awk -v tty="${1:-0}" '
function clear() { if (tty && shown) { printf "\r\033[K"; shown = 0 } }
function progress(done, total) {
  if (tty) { printf "\rTests : %d/%d, %d échec(s)", done, total, failed; shown = 1; fflush() }
  else if (!announced) { printf "Tests : %d cas à exécuter.\n", total; announced = 1 }
}
/^[0-9]+% tests passed/ { summary = 1 }
summary { clear(); print; next }
/^ *Start +[0-9]+: / { infail = 0; next }
match($0, /^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: /) {
  split(substr($0, RSTART, RLENGTH), n, /[\/ ]+/)
  infail = $0 !~ / Passed +[0-9.]+ sec$/
  if (infail) { if ($0 !~ /Skipped/) failed++; clear(); print } else progress(n[n[1] == "" ? 2 : 1], n[n[1] == "" ? 3 : 2])
  next
}
infail { clear(); print; next }
/^Test project / { next }
/^ *$/ { next }
{ clear(); print }
END { clear() }
'
