#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine, for CTest (the emulator of a Windows
# build) and by hand:
#   con_wine.sh [--ruta FOLDER]... [--fuentes FOLDER] [--] PROGRAM.exe [ARGUMENTS...]
# Each --ruta folder (a Linux one) is added to the folders where Windows
# looks for the program's libraries; --fuentes names the folder whose fonts
# Qt reads when headless (unless QT_QPA_FONTDIR is set).
# Wine hands the program no QT_ variable of the environment unless it is
# spelt WINEQT_, so every QT_ and QTEST_ variable is handed on that way.
# WINEPREFIX names the Wine folder (test-windows.sh sets it); Qt Test writes
# to the standard error, which Wine passes through.
set -eu
if ! command -v wine >/dev/null 2>&1; then
    echo "wine missing: run tools/setup.sh --windows" >&2
    exit 1
fi
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
export QT_FORCE_STDERR_LOGGING=1
while [ $# -gt 0 ]; do
    case "$1" in
    --ruta)
        WINEPATH="${WINEPATH:+$WINEPATH;}Z:$2"
        shift 2
        ;;
    --fuentes)
        export QT_QPA_FONTDIR="${QT_QPA_FONTDIR:-Z:$2}"
        shift 2
        ;;
    --)
        shift
        break
        ;;
    *) break ;;
    esac
done
export WINEPATH="${WINEPATH:-}"
for nombre in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p; s/^\(QTEST_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$nombre=\"\$$nombre\""
done
exec wine "$@"
