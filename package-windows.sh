#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes, on Debian 12 from Debian's packages alone, the Windows program
# (64-bit, cross-built with mingw-w64) and in this folder its Spanish
# installer, quilmar-<version>-windows-x86_64-setup.exe, its Windows
# Installer package for IT departments, quilmar-<version>-windows-x86_64.msi,
# and a portable quilmar-<version>-windows-x86_64.zip that runs from any folder. Sets up
# what is missing and, the first time on a machine, builds the Windows Qt
# into the user's cache (packaging/windows/qt-windows.sh).
#   ./package-windows.sh [--tests]
# --tests builds the test programs too, for test-windows.sh.
# QUILMAR_JOBS sets how many compilers run at once (all cores by default).
set -eu
cd "$(dirname "$0")"
sh tools/setup.sh --windows
jobs="${QUILMAR_JOBS:-$(nproc)}"
compilacion="$PWD/build-windows"
# The tests stay in the build once asked for.
pruebas=""
if [ "${1:-}" = "--tests" ]; then
    pruebas="-DBUILD_TESTING=ON"
elif [ ! -e "$compilacion/CMakeCache.txt" ]; then
    pruebas="-DBUILD_TESTING=OFF"
fi

qt="$(QUILMAR_JOBS="$jobs" sh packaging/windows/qt-windows.sh)"
# shellcheck disable=SC2086 # no option is no argument
cmake -S . -B "$compilacion" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$qt" \
    $pruebas -DQUILMAR_PICTURE_DIR=
nice cmake --build "$compilacion" -j "$jobs"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$compilacion/CMakeCache.txt")"
nombre="quilmar-$version-windows-x86_64"
carpeta="$compilacion/$nombre"
rm -rf "$carpeta"
cmake --install "$compilacion" --prefix "$carpeta" --strip >/dev/null
# Qt's and the compiler's libraries come with their symbols.
find "$carpeta" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# What both installers install: the folder's files, one list for both.
(cd "$carpeta" && find . -type f | sort) >"$compilacion/archivos.txt"

# The installer's own list of what it installs, so that the uninstaller
# removes those files and folders and nothing else.
lista="$compilacion/archivos.nsh"
ventanas() { printf '%s' "${1#./}" | tr / '\\'; } # a relative path as Windows writes it
{
    echo "!macro INSTALAR_ARCHIVOS"
    while read -r archivo; do
        sub="$(dirname "$archivo")"
        printf '  SetOutPath "$INSTDIR%s"\n' "${sub#.}" | tr / '\\'
        printf '  File "%s"\n' "$carpeta/${archivo#./}"
    done <"$compilacion/archivos.txt"
    echo "!macroend"
    echo "!macro QUITAR_ARCHIVOS"
    while read -r archivo; do
        printf '  Delete "$INSTDIR\\%s"\n' "$(ventanas "$archivo")"
    done <"$compilacion/archivos.txt"
    (cd "$carpeta" && find . -mindepth 1 -type d | sort -r) | while read -r sub; do
        printf '  RMDir "$INSTDIR\\%s"\n' "$(ventanas "$sub")"
    done
    echo "!macroend"
} >"$lista"

instalador="$nombre-setup.exe"
makensis -V2 -DVERSION="$version" -DARCHIVOS="$lista" -DICONO="$PWD/packaging/icons/quilmar.ico" \
    -DLICENCIA="$PWD/LICENSE" \
    -DSALIDA="$compilacion/$instalador" packaging/windows/quilmar.nsi
cp "$compilacion/$instalador" .
echo "Made ./$instalador"

# The Windows Installer package: the same list, one component a file.
# wixl reads the files from paths relative to where it runs.
msi="$nombre.msi"
sed "s|^\./|$nombre/|" "$compilacion/archivos.txt" |
    wixl-heat -p "$nombre/" --component-group ArchivosDelPrograma --var var.Carpeta \
        --directory-ref INSTALLDIR --win64 >"$compilacion/archivos.wxs"
cp packaging/icons/quilmar.ico "$compilacion/quilmar.ico"
fuentes="$PWD"
(cd "$compilacion" && wixl -a x64 -D Win64=yes -D Version="$version" -D Carpeta="$nombre" \
    -D Icono=quilmar.ico -o "$msi" "$fuentes/packaging/windows/quilmar.wxs" archivos.wxs)
cp "$compilacion/$msi" .
echo "Made ./$msi"

# The portable folder: the same files and PORTATIL.txt, by which the program
# knows to leave nothing in the registry.
printf '%s\r\n' "Quilmar portátil." \
    "Mientras este archivo esté junto a quilmar.exe, Quilmar no deja nada en el" \
    "registro de Windows: al cerrarse Quilmar, el cuadro de abrir y guardar" \
    "archivos olvida las carpetas que usó. Para quitar Quilmar, borre esta carpeta." \
    >"$carpeta/PORTATIL.txt"
rm -f "$compilacion/$nombre.zip"
(cd "$compilacion" && zip -qr9 "$nombre.zip" "$nombre")
rm "$carpeta/PORTATIL.txt"
cp "$compilacion/$nombre.zip" .
echo "Made ./$nombre.zip"
