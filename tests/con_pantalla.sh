#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server of its own, for a Windows program under
# Wine that draws with the Windows platform (not headless):
#   con_pantalla.sh COMMAND...
set -u
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb missing: run tools/setup.sh --windows" >&2; exit 1; }
temporal=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$temporal/pantalla" >/dev/null 2>&1 &
pid_x=$!
trap 'kill "$pid_x" 2>/dev/null; rm -rf "$temporal"' EXIT
intentos=0
until [ -s "$temporal/pantalla" ]; do
    intentos=$((intentos + 1))
    [ "$intentos" -gt 300 ] && { echo "the X server did not start" >&2; exit 1; }
    sleep 0.1
done
DISPLAY=":$(cat "$temporal/pantalla")"
export DISPLAY
"$@"
