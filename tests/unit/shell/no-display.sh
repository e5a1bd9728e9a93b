#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pictavo developers
# SPDX-License-Identifier: MIT

# Without a display, the app and scripts/run say so in plain words and exit non-zero, before
# Qt's platform plugin (whose abort advises reinstalling) is ever loaded.
# usage: no-display.sh PICTAVO SOURCE_DIR
set -uo pipefail
app=$1 src=$2
failures=0
check() { # NAME COMMAND...
  local name=$1 out status
  shift
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" 2>&1)
  status=$?
  if [ "$status" -eq 0 ]; then
    echo "FAIL: $name exited 0 without a display" >&2; failures=$((failures + 1))
  elif ! grep -q "no display" <<<"$out" || grep -qi "reinstall" <<<"$out"; then
    echo "FAIL: $name did not say plainly that there is no display: $out" >&2; failures=$((failures + 1))
  else
    echo "ok: $name: status $status, $(head -1 <<<"$out")"
  fi
}
check pictavo "$app"
# scripts/run must stop before it installs or builds anything.
check scripts/run "$src/scripts/run"
# With a platform chosen the check stands aside (the plugin named here does not exist).
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=nosuchplatform "$app" 2>&1)
if grep -q "no display to open" <<<"$out"; then
  echo "FAIL: pictavo refused to start with QT_QPA_PLATFORM set" >&2; failures=$((failures + 1))
fi
exit $((failures > 0))
