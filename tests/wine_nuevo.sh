# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the installer tests: a fresh Wine folder in a temporary folder
# of the test's own, with an X server of its own, all removed at the end.
# Sets temporal, WINEPREFIX, DISPLAY and c (the Wine folder's drive C:);
# fallo MESSAGE ends the test as failed; pid_programa, when set, is a
# program of the test's to stop at the end.
for orden in wine wineserver wineboot Xvfb xdotool; do
    if ! command -v "$orden" >/dev/null 2>&1; then
        echo "$orden missing: run tools/setup.sh --windows" >&2
        exit 1
    fi
done
temporal=$(mktemp -d)
pid_x=""
pid_programa=""
WINEPREFIX="$temporal/wine"
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
terminar() {
    [ -n "$pid_programa" ] && kill "$pid_programa" 2>/dev/null
    wineserver -k 2>/dev/null
    [ -n "$pid_x" ] && kill "$pid_x" 2>/dev/null && wait "$pid_x" 2>/dev/null
    rm -rf "$temporal"
}
trap terminar EXIT
trap 'exit 1' INT TERM
fallo() {
    echo "FAIL: $*" >&2
    exit 1
}

# Wine's desktop, started with the Wine folder, needs the display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$temporal/pantalla" >"$temporal/xvfb.log" 2>&1 &
pid_x=$!
intentos=0
until [ -s "$temporal/pantalla" ]; do
    intentos=$((intentos + 1))
    [ "$intentos" -gt 300 ] && fallo "the X server did not start: $(cat "$temporal/xvfb.log")"
    sleep 0.1
done
DISPLAY=":$(cat "$temporal/pantalla")"
export DISPLAY

# The server outlives every program of the test, and keeps no output of ours
# open (CTest would wait for it).
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
wineboot -i </dev/null >"$temporal/wineboot.log" 2>&1 || fallo "wineboot: $(cat "$temporal/wineboot.log")"
# Liberation Sans, with Arial's metrics, stands in for Windows' Arial.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f </dev/null >/dev/null 2>&1
c="$WINEPREFIX/drive_c"

# The menu's title: the program shows its menu when a window of that name is up.
menu_titulo="Quilmar, Peso recomendados para el Manejo de Materiales"

# muestraSuMenu PROGRAM.exe: the program starts and shows its menu; it is
# left running (pid_programa) for the caller to stop with pararPrograma.
muestraSuMenu() {
    wine "$1" </dev/null >"$temporal/programa.log" 2>&1 &
    pid_programa=$!
    timeout 60 xdotool search --sync --onlyvisible --name "^$menu_titulo\$" >/dev/null \
        || fallo "$1 showed no menu: $(cat "$temporal/programa.log"; xdotool search --name . getwindowname %@ 2>&1)"
}
pararPrograma() {
    kill "$pid_programa" 2>/dev/null
    wine taskkill /f /im quilmar.exe </dev/null >/dev/null 2>&1
    wait "$pid_programa" 2>/dev/null
    pid_programa=""
}

# clave KEY: the default value of a registry key.
clave() { wine reg query "$1" /ve </dev/null 2>/dev/null | tr -d '\r'; }
