#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pictavo developers
# SPDX-License-Identifier: MIT

# Runs every pictavo-cli command the README's sh blocks and the man page's EXAMPLES show, as
# written and in order, each document's in its own fresh directory, with the bundled catalog;
# fails when one exits non-zero or complains on standard error.
# usage: documented-commands.sh README.md pictavo-cli.1 BIN_DIR
set -uo pipefail
readme=$1 manpage=$2 bin=$3

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The README's lines start with the command; the man page's are bold roff lines.
readme_commands=$(awk '/^```sh$/ { inside = 1; next } /^```$/ { inside = 0 }
                       inside && /^pictavo-cli / { print }' "$readme")
man_commands=$(sed -n '/^\.SH EXAMPLES/,/^\.SH /s/^\.B \(pictavo-cli .*\)$/\1/p' "$manpage" |
                 sed -e 's/\\-/-/g' -e 's/\\(dq/"/g')

failures=0
count=0
# run NAME COMMANDS: one document's commands in sequence, in a directory of their own.
run() {
  local dir=$tmp/$1 command status
  [ -n "$2" ] || { echo "FAIL: no pictavo-cli commands found in the $1" >&2; failures=$((failures + 1)); return; }
  mkdir -p "$dir/work" "$dir/config"
  while IFS= read -r command; do
    count=$((count + 1))
    # The installed layout: the catalog next to the program, no catalog variable, a
    # throw-away home so no real settings are read.
    (cd "$dir/work" && env -u PICTAVO_CATALOG PATH="$bin:$PATH" HOME="$dir" XDG_CONFIG_HOME="$dir/config" \
       bash -c "$command" >"$dir/out" 2>"$dir/err")
    status=$?
    if [ "$status" -ne 0 ] || [ -s "$dir/err" ]; then
      echo "FAIL (exit $status) in the $1: $command" >&2
      sed 's/^/  /' "$dir/err" >&2
      failures=$((failures + 1))
    else
      echo "ok: $command"
    fi
  done <<<"$2"
}
run README "$readme_commands"
run "man page" "$man_commands"

echo "$count documented commands, $failures failed"
[ "$failures" -eq 0 ]
