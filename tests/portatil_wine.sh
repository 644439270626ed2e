#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the portable zip in a fresh Wine folder: unpacked into a folder, the
# program shows its menu and its open dialog, and the registry afterwards
# has no key of the program's or Qt's that it did not have before.
#   portatil_wine.sh ZIP
set -u
zip=$1
[ -f "$zip" ] || { echo "$zip missing: make it with package-windows.sh" >&2; exit 1; }
command -v unzip >/dev/null 2>&1 || { echo "unzip missing: run tools/setup.sh --windows" >&2; exit 1; }
. "$(dirname "$0")/wine_nuevo.sh"

# The registry as the fresh folder has it, written out by the server.
wineserver -k
sleep 1
wineserver -p </dev/null >/dev/null 2>&1
for colmena in system user; do
    grep -i -E '^\[.*(quilmar|qtproject)' "$WINEPREFIX/$colmena.reg" >"$temporal/antes-$colmena.txt"
done

unzip -q "$zip" -d "$c/portatil" || fallo "cannot unpack $zip"
programa="$(find "$c/portatil" -name quilmar.exe | head -n 1)"
[ -f "$(dirname "$programa")/PORTATIL.txt" ] || fallo "the zip has no PORTATIL.txt beside the program"
muestraSuMenu "$programa"
echo "The portable program shows its menu"

# The open dialog, opened and cancelled: Qt's dialog writes what it
# remembers when it goes.
# Wine's windows come and go on the X server as they settle: the keys are
# sent again, to the menu as it is then, until the dialog is up.
intentos=0
until xdotool search --onlyvisible --name '^Abrir estudio$' >/dev/null 2>&1; do
    intentos=$((intentos + 1))
    [ "$intentos" -gt 10 ] && fallo "Ctrl+O showed no open dialog: $(xdotool search --name . getwindowname %@ 2>&1)"
    for ventana in $(xdotool search --onlyvisible --name "^$menu_titulo\$" 2>/dev/null); do
        xdotool windowfocus "$ventana" 2>/dev/null && xdotool key ctrl+o 2>/dev/null && break
    done
    timeout 5 xdotool search --sync --onlyvisible --name '^Abrir estudio$' >/dev/null 2>&1
done
intentos=0
while dialogo="$(xdotool search --onlyvisible --name '^Abrir estudio$' 2>/dev/null | head -n 1)" && [ -n "$dialogo" ]; do
    intentos=$((intentos + 1))
    [ "$intentos" -gt 10 ] && fallo "the open dialog did not close"
    xdotool windowfocus "$dialogo" 2>/dev/null && xdotool key Escape 2>/dev/null
    sleep 2
done
sleep 1
echo "The open dialog opened and closed"
pararPrograma

wineserver -k
sleep 1
for colmena in system user; do
    grep -i -E '^\[.*(quilmar|qtproject)' "$WINEPREFIX/$colmena.reg" >"$temporal/despues-$colmena.txt"
    diff "$temporal/antes-$colmena.txt" "$temporal/despues-$colmena.txt" >"$temporal/cambios.txt" \
        || fallo "new registry keys in $colmena.reg: $(cat "$temporal/cambios.txt")"
done
echo "The portable program left no key in the registry"
