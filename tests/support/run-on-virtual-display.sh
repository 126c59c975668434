#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, then stops the server.
# Xvfb picks a free display number itself (-displayfd), so any number of
# these run side by side, next to other X servers on the machine. The
# screen is QUENVAR_TEST_SCREEN (width x height x depth) when set.
set -euo pipefail
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "${QUENVAR_TEST_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$fifo"' EXIT
if ! read -r -t 20 display <"$fifo"; then
  echo "run-on-virtual-display: Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
