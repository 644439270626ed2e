#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds, once per machine, the Windows Qt that the Windows program
# links (Debian's own Qt source, the same version as the host's Qt tools,
# built with mingw-w64) and the xlsxwriter library, into a folder of the
# user's cache named after the versions and the build options, and prints
# that folder. A later run with the same versions, options and toolchain
# finds it and prints it at once; remove the folder to build it again (a
# change to this script that changes what is built must change its options
# or the toolchain file).
#   packaging/windows/qt-windows.sh
# QUILMAR_JOBS sets how many compilers run at once (all cores by default).
set -eu
aqui="$(cd "$(dirname "$0")" && pwd)"
jobs="${QUILMAR_JOBS:-$(nproc)}"

version_qt="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
version_xlsx="$(apt-cache show --no-all-versions libxlsxwriter-dev | sed -n 's/^Version: //p' | sed 's/+b[0-9]*$//')"
version_gcc="$(x86_64-w64-mingw32-g++-posix -dumpfullversion)"

# Only what the program uses, Qt's own copies of the image and font
# libraries, and no tablet support: Debian's source leaves out the headers it
# needs on Windows.
opciones_qt="-release -shared -nomake examples -nomake tests
 -no-opengl -no-dbus -no-icu -no-zstd
 -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
 -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
 -no-feature-tabletevent"
opciones_xlsx="-DBUILD_SHARED_LIBS=OFF -DUSE_SYSTEM_MINIZIP=OFF -DCMAKE_BUILD_TYPE=Release"

clave="$(printf '%s\n' "$version_qt" "$version_xlsx" "$version_gcc" "$opciones_qt" "$opciones_xlsx" \
    | cat - "$aqui/mingw-w64.cmake" | sha256sum | cut -c1-12)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/quilmar"
prefijo="$cache/qt-$(echo "$version_qt" | cut -d+ -f1)-mingw-w64-$clave"
# Qt's Spanish texts are the same files on every system: the host's, where
# the Windows Qt looks for them (the tests' dialogs read them there).
traducciones() {
    mkdir -p "$prefijo/translations"
    cp /usr/share/qt6/translations/qtbase_es.qm "$prefijo/translations/"
}
if [ -e "$prefijo/.hecho" ]; then
    traducciones
    echo "$prefijo"
    exit 0
fi

exec 3>&1 1>&2 # what follows reports on the standard error
echo "Building the Windows Qt $version_qt into $prefijo (once on this machine)"
rm -rf "$prefijo"
mkdir -p "$prefijo"
cp "$aqui/mingw-w64.cmake" "$prefijo/mingw-w64.cmake"
obra="$(mktemp -d "$cache/obra.XXXXXX")"
trap 'rm -rf "$obra"' EXIT

# The sources come from Debian's archive, by the same entries as the
# system's packages, in an apt set-up of this run's own.
mkdir -p "$obra/apt/lists/partial" "$obra/apt/cache/archives/partial"
for lista in /etc/apt/sources.list.d/*.sources; do
    [ -e "$lista" ] && sed 's/^Types:.*/Types: deb-src/' "$lista"
    echo
done > "$obra/apt/fuentes.sources"
for lista in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$lista" ] && sed -n 's/^deb[[:space:]]/deb-src /p' "$lista"
done > "$obra/apt/fuentes.list"
apt_propio() {
    apt-get -q -o Dir::State::Lists="$obra/apt/lists" -o Dir::Cache="$obra/apt/cache" \
        -o Dir::Etc::SourceList="$obra/apt/fuentes.list" -o Dir::Etc::SourceParts="$obra/apt/partes" \
        -o APT::Sandbox::User=root "$@"
}
mkdir -p "$obra/apt/partes"
cp "$obra/apt/fuentes.sources" "$obra/apt/partes/fuentes.sources"
apt_propio update >/dev/null
(cd "$obra" && apt_propio source --download-only qt6-base="$version_qt" >/dev/null)
(cd "$obra" && dpkg-source -x --no-check ./qt6-base_*.dsc qt >/dev/null)
(cd "$obra" && apt_propio source --download-only libxlsxwriter="$version_xlsx" >/dev/null)
(cd "$obra" && dpkg-source -x --no-check ./libxlsxwriter_*.dsc xlsx >/dev/null)

# shellcheck disable=SC2086 # one word per option
(cd "$obra/qt" && nice ./configure -prefix "$prefijo" -xplatform win32-g++ -qt-host-path /usr \
    $opciones_qt -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefijo/mingw-w64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$obra/configure.log" 2>&1) \
    || { tail -n 40 "$obra/configure.log"; exit 1; }
nice cmake --build "$obra/qt" -j "$jobs"
cmake --install "$obra/qt" >/dev/null

# shellcheck disable=SC2086 # one word per option
cmake -S "$obra/xlsx" -B "$obra/xlsx/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefijo/mingw-w64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefijo" $opciones_xlsx >/dev/null
nice cmake --build "$obra/xlsx/build" -j "$jobs"
cmake --install "$obra/xlsx/build" >/dev/null

traducciones
touch "$prefijo/.hecho"
echo "$prefijo" >&3
