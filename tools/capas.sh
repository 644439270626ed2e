#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the program's folders depend one way: a file includes only
# headers of its own folder and of the layers below it, never of a layer
# above or of another folder of its own layer. Prints each include that
# breaks the rule, and fails when there is one.
#
#   sh tools/capas.sh [REPOSITORY]
set -eu

raiz="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

# The layers from the top down; the folders of one line stand side by side.
capas="app
exportar guia
estudio
informe
cambios
results
actividades
carrying lifting pushpull fotos
base"

capa() {
    printf '%s\n' "$capas" | grep -n -w -- "$1" | cut -d: -f1
}

fallos=0
for carpeta in $capas; do
    propia=$(capa "$carpeta")
    for archivo in "$raiz/$carpeta"/*.h "$raiz/$carpeta"/*.cpp; do
        [ -e "$archivo" ] || continue
        for incluida in $(sed -n 's|^#include "\([a-z_]*\)/.*|\1|p' "$archivo" | sort -u); do
            [ "$incluida" = "$carpeta" ] && continue
            otra=$(capa "$incluida")
            [ -n "$otra" ] || continue
            if [ "$otra" -le "$propia" ]; then
                echo "$carpeta/$(basename "$archivo") includes $incluida/, which is not below it"
                fallos=$((fallos + 1))
            fi
        done
    done
done
if [ "$fallos" -gt 0 ]; then
    echo "$fallos includes against the layers"
    exit 1
fi
echo "The folders depend one way:" $(printf '%s\n' "$capas" | sed 's/ /, /g' | tr '\n' '>' | sed 's/>$//; s/>/ > /g')
