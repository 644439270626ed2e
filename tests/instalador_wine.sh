#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Windows installer in a fresh Wine folder, as a user would:
#   instalador_wine.sh SETUP.exe [/CurrentUser]
# A silent install (for all users, or with /CurrentUser for this user
# only); the installed program starts and shows its menu on an X server of
# the test's own; a study file opens with the program by its association;
# then the silent uninstall leaves no file, shortcut or registry entry of
# the program behind.
set -u
instalador=$1
modo=${2:-}
for orden in wine wineserver wineboot Xvfb xdotool; do
    if ! command -v "$orden" >/dev/null 2>&1; then
        echo "$orden missing: run tools/setup.sh --windows" >&2
        exit 1
    fi
done
if [ ! -f "$instalador" ]; then
    echo "$instalador missing: make it with package-windows.sh" >&2
    exit 1
fi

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
# shellcheck disable=SC2086 # no mode is no argument
wine "$instalador" /S $modo </dev/null >"$temporal/instalar.log" 2>&1 || fallo "the installer failed: $(cat "$temporal/instalar.log")"
if [ "$modo" = "/CurrentUser" ]; then
    carpeta="$(find "$c/users" -maxdepth 5 -type d -path '*/AppData/Local/Programs/Quilmar' | head -n 1)"
    [ -n "$carpeta" ] || fallo "not installed in the user's programs folder"
    raiz=HKCU
    menu="$(find "$c/users" -type f -path '*/Start Menu/Programs/Quilmar.lnk' | head -n 1)"
else
    carpeta="$c/Program Files/Quilmar"
    raiz=HKLM
    menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quilmar.lnk"
fi
for archivo in quilmar.exe desinstalar.exe qt.conf Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll zlib1.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll translations/qtbase_es.qm pictures/pdm0.BMP pictures/tcaja@2x.bmp; do
    [ -f "$carpeta/$archivo" ] || fallo "not installed: $carpeta/$archivo"
done
[ -f "$menu" ] || fallo "no Start menu entry: $menu"
echo "Installed in $carpeta"

clave() { wine reg query "$1" /ve </dev/null 2>/dev/null | tr -d '\r'; }
clave "$raiz\\Software\\Classes\\.quilmar" | grep -q 'Quilmar\.Estudio' || fallo ".quilmar is not registered"
clave "$raiz\\Software\\Classes\\Quilmar.Estudio\\shell\\open\\command" | grep -q 'quilmar\.exe" "%1"' \
    || fallo "no open command for study files"

# The installed program shows its menu.
menu_titulo="Quilmar, Peso recomendados para el Manejo de Materiales"
wine "$carpeta/quilmar.exe" </dev/null >"$temporal/programa.log" 2>&1 &
pid_programa=$!
timeout 60 xdotool search --sync --onlyvisible --name "^$menu_titulo\$" >/dev/null \
    || fallo "the installed program showed no menu: $(cat "$temporal/programa.log"; xdotool search --name . getwindowname %@ 2>&1)"
echo "The program shows its menu"
kill "$pid_programa" 2>/dev/null
wine taskkill /f /im quilmar.exe </dev/null >/dev/null 2>&1
wait "$pid_programa" 2>/dev/null
pid_programa=""

# A study file opens with the program, as a double click does. Wine looks
# up file types only where an installation for all users puts them.
if [ "$raiz" = HKLM ]; then
    documentos="$c/users/Public/Documents"
    mkdir -p "$documentos"
    printf '%s\n' '{"formato": "quilmar-estudio", "version": 1, "nombre": "Prueba del instalador", "empresa": "", "evaluador": "", "unidad": 0, "evaluaciones": []}' \
        >"$documentos/estudio ñ.quilmar"
    timeout 60 wine start /unix "$documentos/estudio ñ.quilmar" </dev/null >"$temporal/abrir.log" 2>&1
    timeout 60 xdotool search --sync --onlyvisible --name "^Quilmar, Estudio\$" >/dev/null \
        || fallo "a study file did not open in the program: $(cat "$temporal/abrir.log")"
    echo "A study file opens in the program"
    wine taskkill /f /im quilmar.exe </dev/null >/dev/null 2>&1
    rm -f "$documentos/estudio ñ.quilmar"
fi

# The uninstaller runs from a copy of itself: wait for it to finish.
wine "$carpeta/desinstalar.exe" /S </dev/null >"$temporal/desinstalar.log" 2>&1 || fallo "the uninstaller failed"
intentos=0
while [ -e "$carpeta" ]; do
    intentos=$((intentos + 1))
    [ "$intentos" -gt 600 ] && fallo "left behind: $(find "$carpeta")"
    sleep 0.1
done
[ -e "$menu" ] && fallo "the Start menu entry is left"
clave "$raiz\\Software\\Classes\\.quilmar" | grep -q Quilmar && fallo "the .quilmar association is left"
wineserver -k
sleep 1
restos="$(grep -il quilmar "$WINEPREFIX"/*.reg)"
[ -n "$restos" ] && fallo "registry entries left: $(grep -i quilmar "$WINEPREFIX"/*.reg)"
restos="$(find "$c" -iname '*quilmar*')"
[ -n "$restos" ] && fallo "files left: $restos"
echo "The uninstaller leaves nothing"
