#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every window of Quilmar, and every step of every question window,
# headless to PNG files named after the window and the step.
#
#   tools/capturas.sh [FOLDER]   all of them into FOLDER (default build/capturas)
#   tools/capturas.sh --docs     also refreshes the screenshots in docs/ that
#                                the README and the AppStream metadata show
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
QT_QPA_PLATFORM=offscreen ./build/tools/quilmar_capturas "$carpeta"

if [ -n "$docs" ]; then
    cp "$carpeta/PDEMATER-3.png" docs/menu.png
    cp "$carpeta/CARRY1-paso1.png" docs/pregunta.png
    cp "$carpeta/CARRY1-paso3.png" docs/unidades.png
    cp "$carpeta/Respuestas-CARRY1.png" docs/resultado.png
    cp "$carpeta/Informe-CARRY1.png" docs/informe.png
    cp "$carpeta/Informe-L2Manos-cambios.png" docs/cambios.png
    echo "Refreshed docs/menu.png, docs/pregunta.png, docs/unidades.png, docs/resultado.png, docs/informe.png, docs/cambios.png"
fi
