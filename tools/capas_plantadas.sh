#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows that both checks of the layers catch what they are for. In a scratch
# copy of the repository, base/ is made to include a header of app/, which
# tools/capas.sh must refuse; then, with no include at all, to call a
# function of app/, which the library of base/ must fail to link
# (capa_base).
#
#   sh tools/capas_plantadas.sh REPOSITORY SCRATCH_FOLDER
set -eu

raiz=$(cd "$1" && pwd)
copia="$2"
rm -rf "$copia"
mkdir -p "$copia"
copia=$(cd "$copia" && pwd)
# The files of the repository as they stand, committed or not.
(cd "$raiz" && git ls-files -z --cached --others --exclude-standard) |
    (cd "$raiz" && xargs -0 cp --parents -t "$copia" 2>/dev/null) || true
[ -f "$copia/base/ventanas.cpp" ] || { echo "the scratch copy is incomplete"; exit 1; }
cp "$copia/base/ventanas.cpp" "$copia/ventanas.cpp.original"

# An include of a folder above.
printf '#include "app/sesion.h"\n' >>"$copia/base/ventanas.cpp"
if salida=$(sh "$copia/tools/capas.sh" "$copia" 2>&1); then
    echo "an include of app/ in base/ was let through:"
    echo "$salida"
    exit 1
fi
case "$salida" in
*"base/ventanas.cpp includes app/"*) echo "include refused: $salida" ;;
*) echo "capas.sh failed for another reason: $salida"; exit 1 ;;
esac

# A call into a folder above, declared in place: no include to see.
cp "$copia/ventanas.cpp.original" "$copia/base/ventanas.cpp"
cat >>"$copia/base/ventanas.cpp" <<'FIN'
namespace aplicacion {
QWidget *crearMenu();
}
QWidget *menuDesdeAbajo()
{
    return aplicacion::crearMenu();
}
FIN
sh "$copia/tools/capas.sh" "$copia" >/dev/null || { echo "capas.sh refused the copy without an include"; exit 1; }
cmake -S "$copia" -B "$copia/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >"$copia/configurar.log" 2>&1 ||
    { cat "$copia/configurar.log"; exit 1; }
if cmake --build "$copia/build" --target capa_base -j 4 >"$copia/construir.log" 2>&1; then
    echo "a call from base/ into app/ linked"
    exit 1
fi
if grep -q "undefined reference to .aplicacion::crearMenu" "$copia/construir.log"; then
    echo "call refused: $(grep -m1 "undefined reference" "$copia/construir.log")"
else
    echo "the library of base/ failed for another reason:"
    tail -30 "$copia/construir.log"
    exit 1
fi
rm -rf "$copia"
