#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Windows Installer package in a fresh Wine folder, as an IT
# department deploys it:
#   msi_wine.sh BUILD-FOLDER VERSION
# BUILD-FOLDER is where package-windows.sh made quilmar-VERSION-windows-x86_64.msi
# and what it was made from. A silent install (msiexec /i /qn) puts every file
# of the list, the Start menu entry and the file type; the program shows its
# menu; a package of a higher version, made here from the same files,
# replaces it in place and keeps what the user made; its silent uninstall
# (msiexec /x /qn) leaves no file and no key of the program.
set -u
compilacion=$1
version=$2
nombre="quilmar-$version-windows-x86_64"
msi="$compilacion/$nombre.msi"
[ -f "$msi" ] || { echo "$msi missing: make it with package-windows.sh" >&2; exit 1; }
command -v wixl >/dev/null 2>&1 || { echo "wixl missing: run tools/setup.sh --windows" >&2; exit 1; }
fuentes="$(cd "$(dirname "$0")/.." && pwd)"
. "$fuentes/tests/wine_nuevo.sh"

carpeta="$c/Program Files/Quilmar"
# Windows puts a package for all users in the Start menu of all users;
# Wine's msiexec in the installing user's.
menus() { find "$c/ProgramData/Microsoft/Windows/Start Menu" "$c/users" -ipath '*Start Menu*' -iname '*quilmar*'; }
desinstalar="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
# instalado VERSION: one program of that version, with all its files, one
# Start menu entry, one entry in the programs list, and the file type.
instalado() {
    while read -r archivo; do
        [ -f "$carpeta/${archivo#./}" ] || fallo "not installed: $carpeta/${archivo#./}"
    done <"$compilacion/archivos.txt"
    entradas="$(menus)"
    [ "$(basename "$entradas")" = Quilmar.lnk ] || fallo "not one Start menu entry: ${entradas:-none}"
    wine reg query "$desinstalar" /s </dev/null 2>/dev/null | tr -d '\r' >"$temporal/programas.txt"
    [ "$(grep -c 'DisplayName *REG_SZ *Quilmar$' "$temporal/programas.txt")" = 1 ] \
        || fallo "not one Quilmar in the programs list: $(grep -i -A3 quilmar "$temporal/programas.txt")"
    grep -q "DisplayVersion *REG_SZ *$1\$" "$temporal/programas.txt" \
        || fallo "the programs list has no version $1: $(grep DisplayVersion "$temporal/programas.txt")"
    clave 'HKLM\Software\Classes\.quilmar' | grep -q 'Quilmar\.Estudio' || fallo ".quilmar is not registered"
    clave 'HKLM\Software\Classes\Quilmar.Estudio\shell\open\command' | grep -q 'quilmar\.exe" "%1"' \
        || fallo "no open command for study files"
}

wine msiexec /i "Z:$msi" /qn </dev/null >"$temporal/instalar.log" 2>&1 \
    || fallo "msiexec /i failed: $(cat "$temporal/instalar.log")"
instalado "$version"
echo "Installed in $carpeta"
muestraSuMenu "$carpeta/quilmar.exe"
pararPrograma
echo "The program shows its menu"

# What the user made: a study in the documents, Qt's memory of the file
# dialog, a file put beside the program.
documentos="$c/users/Public/Documents"
mkdir -p "$documentos"
echo '{}' >"$documentos/mío.quilmar"
echo nota >"$carpeta/nota.txt"
wine reg add 'HKCU\Software\QtProject\OrganizationDefaults\FileDialog' /v lastVisited /d 'file:///C:/x' /f \
    </dev/null >/dev/null 2>&1

# The next version, from the same files.
siguiente="${version%.*}.$((${version##*.} + 1))"
(cd "$compilacion" && wixl -a x64 -D Win64=yes -D Version="$siguiente" -D Carpeta="$nombre" \
    -D Icono=quilmar.ico -o "$temporal/siguiente.msi" "$fuentes/packaging/windows/quilmar.wxs" \
    archivos.wxs) || fallo "wixl could not make version $siguiente"
wine msiexec /i "Z:$temporal/siguiente.msi" /qn </dev/null >"$temporal/actualizar.log" 2>&1 \
    || fallo "msiexec /i of version $siguiente failed: $(cat "$temporal/actualizar.log")"
instalado "$siguiente"
[ -f "$documentos/mío.quilmar" ] || fallo "the upgrade lost the user's study"
[ -f "$carpeta/nota.txt" ] || fallo "the upgrade lost the user's file beside the program"
wine reg query 'HKCU\Software\QtProject\OrganizationDefaults\FileDialog' /v lastVisited </dev/null 2>/dev/null \
    | grep -q 'file:///C:/x' || fallo "the upgrade lost Qt's settings"
muestraSuMenu "$carpeta/quilmar.exe"
pararPrograma
echo "Version $siguiente replaced $version and kept what the user made"

# Removed: what the user made stays, nothing of the program's.
rm -f "$carpeta/nota.txt"
wine reg delete 'HKCU\Software\QtProject' /f </dev/null >/dev/null 2>&1
wine msiexec /x "Z:$temporal/siguiente.msi" /qn </dev/null >"$temporal/quitar.log" 2>&1 \
    || fallo "msiexec /x failed: $(cat "$temporal/quitar.log")"
[ -e "$carpeta" ] && fallo "left behind: $(find "$carpeta")"
[ -n "$(menus)" ] && fallo "Start menu entry left: $(menus)"
[ -f "$documentos/mío.quilmar" ] || fallo "the uninstall removed the user's study"
rm -f "$documentos/mío.quilmar"
wineserver -k
sleep 1
restos="$(grep -il 'quilmar' "$WINEPREFIX"/*.reg)"
[ -n "$restos" ] && fallo "registry entries left: $(grep -i -B3 quilmar "$WINEPREFIX"/*.reg)"
restos="$(find "$c" -iname '*quilmar*')"
[ -n "$restos" ] && fallo "files left: $restos"
echo "msiexec /x leaves nothing"
