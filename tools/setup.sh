#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, on Debian 12, what building Quilmar needs and is missing; with
# --tests also what the tests need (the Spanish locale they run under, the
# desktop-file and AppStream validators, what checks the Debian package and
# pdftotext and pdffonts, which read the saved reports back, groff, which
# lays the manual page out, the MIME database tool and
# Python, which read the study files' type and the CSV export back, openpyxl
# and LibreOffice Calc, which read the Excel and CSV exports back, an X
# server with two window managers, and Orca with the accessibility bus),
# with --package what making the Debian package needs, with --windows what
# cross-building the Windows program, its installer and running them under
# Wine need, with --bench what bench/medir.sh runs with. Uses sudo when not
# root.
set -eu

paquetes="cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev libxcb1-dev libxlsxwriter-dev fonts-liberation2 qt6-translations-l10n"
case "${1:-}" in
--tests)
    paquetes="$paquetes locales desktop-file-utils appstream dpkg-dev file lintian poppler-utils groff-base shared-mime-info python3"
    # The exports read back: openpyxl, and Calc headless (some 85 MB to fetch).
    paquetes="$paquetes python3-openpyxl libreoffice-calc"
    # The stacking test: an X server of its own and two window managers.
    paquetes="$paquetes xvfb x11-utils xdotool metacity openbox"
    # The screen reader tests: Orca, the accessibility bus and its Python
    # binding, a session bus.
    paquetes="$paquetes orca at-spi2-core gir1.2-atspi-2.0 python3-gi dbus-daemon"
    ;;
--package)
    paquetes="$paquetes dpkg-dev file"
    ;;
--bench)
    paquetes="$paquetes hyperfine xvfb time dbus-daemon"
    ;;
--windows)
    # mingw-w64 and Debian's Qt and xlsxwriter sources, unpacked by
    # dpkg-source; makensis, wixl (the Windows Installer package) and zip;
    # Wine, an X server for the program, and pdffonts for its PDF's faces.
    paquetes="$paquetes g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix libz-mingw-w64-dev
        dpkg-dev xz-utils nsis wixl zip unzip wine wine64 xvfb x11-utils xdotool locales poppler-utils"
    ;;
esac

# shellcheck disable=SC2086 # one word per package
sh "$(dirname "$0")/instalar.sh" $paquetes

if [ "$(id -u)" -eq 0 ]; then
    como_root=""
else
    como_root="sudo"
fi

case "${1:-}" in
--tests | --windows)
    if ! locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$'; then
        echo "Generating the es_ES.UTF-8 locale"
        $como_root localedef -i es_ES -c -f UTF-8 es_ES.UTF-8
    fi
    ;;
esac
