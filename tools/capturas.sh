#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every window of Quilmar, and every step of every question window,
# headless to PNG files named after the window and the step.
#
#   tools/capturas.sh [FOLDER]   all of them into FOLDER (default build/capturas)
#   tools/capturas.sh --docs     also refreshes the screenshots in docs/ that
#                                the README and the AppStream metadata show
#                                (and the guide inside the program); the
#                                capturas test fails until they are refreshed
set -eu

repositorio=$(cd "$(dirname "$0")/.." && pwd)
docs=""
carpeta="$repositorio/build/capturas"
case "${1:-}" in
--docs) docs="yes" ;;
"") ;;
*) carpeta="$1" ;;
esac
mkdir -p "$carpeta"
carpeta=$(cd "$carpeta" && pwd)

cd "$repositorio"
sh tools/setup.sh
cmake -S . -B build -G Ninja
cmake --build build --target quilmar_capturas
# As the screenshot test renders them, so that the two agree pixel for pixel.
QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 ./build/tools/quilmar_capturas "$carpeta"

if [ -n "$docs" ]; then
    cp "$carpeta"/docs/*.png docs/
    echo "Refreshed in docs/: $(cd "$carpeta/docs" && echo *.png)"
fi
