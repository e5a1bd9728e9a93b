#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pictavo developers
# SPDX-License-Identifier: MIT

# Drags the first icon of the grid's second row out of Pictavo into another program and shows
# what that program received. Needs xvfb-run and xdotool; run from the build directory:
#   xvfb-run -a -s "-screen 0 1280x1024x24" ../bench/grid/drag-check.sh
set -euo pipefail
bin=${BIN:-./bin}
home=$(mktemp -d)
trap 'kill $app 2>/dev/null || true; rm -rf "$home"' EXIT
mkdir -p "$home/Pictavo"
printf '[General]\nonboarded=true\n' > "$home/Pictavo/Pictavo.conf"

"$bin/grid_drag_receiver" 700 100 30 &
receiver=$!
XDG_CONFIG_HOME=$home "$bin/pictavo" &
app=$!
sleep 4

# Press on a cell, move past the drag distance, then into the receiver and let go.
xdotool mousemove 45 106 mousedown 1
for x in 55 80 150 300 500 700 800 850; do xdotool mousemove "$x" 200; sleep 0.15; done
sleep 0.5
xdotool mouseup 1
wait "$receiver"
