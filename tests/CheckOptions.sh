#!/usr/bin/env bash
# Every program and script of the game, run as a newcomer tries it: with
# --help it must exit 0 and print its usage on stdout; with --bogus it must
# end at once, non-zero (not killed, not timed out), with a line naming
# --bogus on stderr. Without a display, so that one that asks for a window
# system before reading its command line shows.
# Usage: tests/CheckOptions.sh TABLE
#   TABLE: one program a line, its fields separated by tabs: its name, "both"
#   (or "help" for one whose other options are another program's to judge),
#   then its command line.
set -uo pipefail
table=${1:?usage: CheckOptions.sh TABLE}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY
cd "$scratch"  # whatever a program writes where it is started lands here

failures=()
while IFS=$'\t' read -r -a row; do
  [ ${#row[@]} -ge 3 ] || continue
  name=${row[0]} which=${row[1]} command=("${row[@]:2}") failed_before=${#failures[@]}

  timeout 20 "${command[@]}" --help >help.out 2>help.err </dev/null
  rc=$?
  if [ "$rc" -ne 0 ]; then
    failures+=("$name: --help exited with $rc, not 0: $(head -c 300 help.err)")
  elif ! grep -qi usage help.out; then
    failures+=("$name: --help printed no usage on stdout: $(head -c 300 help.out)")
  fi

  if [ "$which" = both ]; then
    timeout 20 "${command[@]}" --bogus >bogus.out 2>bogus.err </dev/null
    rc=$?
    if [ "$rc" -eq 0 ] || [ "$rc" -ge 124 ]; then
      failures+=("$name: --bogus exited with $rc, not a refusal (1 to 123): $(tail -c 300 bogus.err)")
    elif ! grep -q -e '--bogus' bogus.err; then
      failures+=("$name: --bogus was refused without naming it on stderr: $(head -c 300 bogus.err)")
    fi
  fi
  [ ${#failures[@]} -eq "$failed_before" ] && echo "ok: $name"
done <"$table"

if [ ${#failures[@]} -gt 0 ]; then
  printf 'FAILED: %s\n' "${failures[@]}"
  exit 1
fi
