#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Windows installer in a fresh Wine folder, as a user would:
#   instalador_wine.sh SETUP.exe [/CurrentUser]
# A silent install (for all users, or with /CurrentUser for this user
# only); the installed program starts and shows its menu on an X server of
# the test's own; a study file opens with the program by its association;
# for all users, an installer of a higher version, made here from the same
# files, installs over it and keeps what the user made; then the silent
# uninstall leaves no file, shortcut or registry entry of the program
# behind, nor anything in the temporary folder.
set -u
instalador=$1
modo=${2:-}
if [ ! -f "$instalador" ]; then
    echo "$instalador missing: make it with package-windows.sh" >&2
    exit 1
fi
. "$(dirname "$0")/wine_nuevo.sh"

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

clave "$raiz\\Software\\Classes\\.quilmar" | grep -q 'Quilmar\.Estudio' || fallo ".quilmar is not registered"
clave "$raiz\\Software\\Classes\\Quilmar.Estudio\\shell\\open\\command" | grep -q 'quilmar\.exe" "%1"' \
    || fallo "no open command for study files"

# The installed program shows its menu.
muestraSuMenu "$carpeta/quilmar.exe"
echo "The program shows its menu"
pararPrograma

# A study file opens with the program, as a double click does. Wine looks
# up file types only where an installation for all users puts them.
if [ "$raiz" = HKLM ]; then
    documentos="$c/users/Public/Documents"
    mkdir -p "$documentos"
    printf '%s\n' '{"formato": "quilmar-estudio", "version": 1, "nombre": "Prueba del instalador", "empresa": "", "evaluador": "", "unidad": 0, "evaluaciones": []}' \
        >"$documentos/estudio ñ.quilmar"
    timeout 60 wine start /unix "$documentos/estudio ñ.quilmar" </dev/null >"$temporal/abrir.log" 2>&1
    timeout 60 xdotool search --sync --onlyvisible --name "^Quilmar, Estudio «Prueba del instalador», " >/dev/null \
        || fallo "a study file did not open in the program: $(cat "$temporal/abrir.log")"
    echo "A study file opens in the program"
    wine taskkill /f /im quilmar.exe </dev/null >/dev/null 2>&1
    # The study and the lock that a program ended by force leaves on it.
    rm -f "$documentos/estudio ñ.quilmar" "$documentos/.~lock.estudio ñ.quilmar#"
fi

# A higher version over this one, made from the same files (stored, not
# compressed: seconds instead of a minute): one program, the new version,
# what the user made kept.
if [ "$raiz" = HKLM ]; then
    compilacion="$(dirname "$instalador")"
    fuentes="$(cd "$(dirname "$0")/.." && pwd)"
    version="$(wine reg query "$raiz\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quilmar" /v DisplayVersion \
        </dev/null 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p')"
    [ -n "$version" ] || fallo "no version in the programs list"
    siguiente="${version%.*}.$((${version##*.} + 1))"
    makensis -V1 "-XSetCompressor /FINAL zlib" "-XSetCompress off" -DVERSION="$siguiente" \
        -DARCHIVOS="$compilacion/archivos.nsh" -DICONO="$fuentes/packaging/icons/quilmar.ico" \
        -DLICENCIA="$fuentes/LICENSE" -DSALIDA="$temporal/siguiente.exe" "$fuentes/packaging/windows/quilmar.nsi" \
        >"$temporal/makensis.log" 2>&1 || fallo "makensis: $(cat "$temporal/makensis.log")"
    documentos="$c/users/Public/Documents"
    mkdir -p "$documentos"
    echo '{}' >"$documentos/mío.quilmar"
    echo nota >"$carpeta/nota.txt"
    wine "$temporal/siguiente.exe" /S </dev/null >"$temporal/actualizar.log" 2>&1 \
        || fallo "the installer of version $siguiente failed: $(cat "$temporal/actualizar.log")"
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s </dev/null 2>/dev/null \
        | tr -d '\r' >"$temporal/programas.txt"
    [ "$(grep -c 'DisplayName *REG_SZ *Quilmar$' "$temporal/programas.txt")" = 1 ] \
        || fallo "not one Quilmar in the programs list after the upgrade"
    grep -q "DisplayVersion *REG_SZ *$siguiente\$" "$temporal/programas.txt" || fallo "the upgrade did not register $siguiente"
    entradas="$(find "$c" -ipath '*Start Menu*' -iname '*quilmar*')"
    [ "$entradas" = "$menu" ] || fallo "Start menu entries after the upgrade: $entradas"
    [ -f "$documentos/mío.quilmar" ] && [ -f "$carpeta/nota.txt" ] || fallo "the upgrade lost what the user made"
    [ -f "$carpeta/quilmar.exe" ] || fallo "the upgrade left no program"
    rm -f "$documentos/mío.quilmar" "$carpeta/nota.txt"
    echo "Version $siguiente installed over $version and kept what the user made"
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
# The copy of itself that the uninstaller ran, in the temporary folder, goes
# once it has ended.
intentos=0
while [ -n "$(find "$c/users" -ipath '*/Temp/*' -iname '~nsu*')" ]; do
    intentos=$((intentos + 1))
    [ "$intentos" -gt 100 ] && fallo "left in the temporary folder: $(find "$c/users" -ipath '*/Temp/*' -iname '~nsu*')"
    sleep 0.1
done
clave "$raiz\\Software\\Classes\\.quilmar" | grep -q Quilmar && fallo "the .quilmar association is left"
wineserver -k
sleep 1
restos="$(grep -il quilmar "$WINEPREFIX"/*.reg)"
[ -n "$restos" ] && fallo "registry entries left: $(grep -i quilmar "$WINEPREFIX"/*.reg)"
restos="$(find "$c" -iname '*quilmar*')"
[ -n "$restos" ] && fallo "files left: $restos"
echo "The uninstaller leaves nothing"
