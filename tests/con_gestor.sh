#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program on an X server of its own, under a window manager:
#   con_gestor.sh WINDOW_MANAGER PROGRAM [ARGUMENTS...]
# The server picks a free display, so that runs side by side never meet;
# both are ended afterwards. Skipped when the server, the window manager or
# the pointer tool is missing.
set -u
gestor=$1
shift
for orden in Xvfb xprop xdotool "$gestor"; do
    if ! command -v "$orden" >/dev/null 2>&1; then
        echo "SKIPPED: $orden missing"
        exit 0
    fi
done

temporal=$(mktemp -d)
pid_x=""
pid_gestor=""
terminar() {
    [ -n "$pid_gestor" ] && kill "$pid_gestor" 2>/dev/null && wait "$pid_gestor" 2>/dev/null
    [ -n "$pid_x" ] && kill "$pid_x" 2>/dev/null && wait "$pid_x" 2>/dev/null
    rm -rf "$temporal"
}
trap terminar EXIT
trap 'exit 1' INT TERM

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$temporal/pantalla" \
    >"$temporal/xvfb.log" 2>&1 &
pid_x=$!
intentos=0
until [ -s "$temporal/pantalla" ]; do
    intentos=$((intentos + 1))
    if [ "$intentos" -gt 300 ] || ! kill -0 "$pid_x" 2>/dev/null; then
        echo "The X server did not start:" >&2
        cat "$temporal/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=":$(cat "$temporal/pantalla")"
export DISPLAY

# No desktop session behind the window manager: its settings stay in memory.
GSETTINGS_BACKEND=memory "$gestor" >"$temporal/gestor.log" 2>&1 &
pid_gestor=$!
intentos=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    intentos=$((intentos + 1))
    if [ "$intentos" -gt 300 ] || ! kill -0 "$pid_gestor" 2>/dev/null; then
        echo "$gestor did not start:" >&2
        cat "$temporal/gestor.log" >&2
        exit 1
    fi
    sleep 0.1
done

"$@"
