#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The PDF faces as the system's own fonts give them: the program's PDF
# writer (pdf_caras) writes a text with regular, bold and italic parts and
# one with regular text only; pdffonts must list each face used, embedded,
# and no other.
#   pdf_caras.sh FOLDER WRITER...
# (The Windows writer runs under Wine on a screen of its own, con_pantalla.sh,
# to draw with the Windows platform's fonts.)
set -u
carpeta=$1
shift
fallo() {
    echo "FAIL: $*" >&2
    exit 1
}
command -v pdffonts >/dev/null 2>&1 || fallo "pdffonts missing: run tools/setup.sh --tests"
rm -rf "$carpeta"
mkdir -p "$carpeta"
"$@" "$carpeta" || fallo "the writer failed"

# caras PDF: its faces, one line each: the name and whether it is embedded.
caras() { pdffonts "$1" | tail -n +3 | awk '{ print $1, $(NF-4) }' | sort -u; }
caras "$carpeta/caras.pdf" >"$carpeta/caras.txt"
caras "$carpeta/normal.pdf" >"$carpeta/normal.txt"
echo "caras.pdf: $(tr '\n' ' ' <"$carpeta/caras.txt")"
echo "normal.pdf: $(tr '\n' ' ' <"$carpeta/normal.txt")"
grep -q -v ' yes$' "$carpeta/caras.txt" "$carpeta/normal.txt" && fallo "a face is not embedded"
# Liberation Sans or Arial, whichever the system has: one face of each.
[ "$(wc -l <"$carpeta/caras.txt")" = 3 ] || fallo "not three faces in caras.pdf"
[ "$(grep -c -i 'bold' "$carpeta/caras.txt")" = 1 ] || fallo "not one bold face in caras.pdf"
[ "$(grep -c -i -E 'italic|oblique' "$carpeta/caras.txt")" = 1 ] || fallo "not one italic face in caras.pdf"
[ "$(wc -l <"$carpeta/normal.txt")" = 1 ] || fallo "not one face in normal.pdf"
grep -q -i -E 'bold|italic|oblique' "$carpeta/normal.txt" && fallo "normal.pdf has a face its text does not use"
echo "Each face is embedded as itself"
