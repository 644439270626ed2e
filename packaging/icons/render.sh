#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon, quilmar.svg, to the PNG sizes installed beside it
# in the hicolor icon theme, and to the Windows icon, quilmar.ico. Needs
# rsvg-convert and icotool (Debian: librsvg2-bin, icoutils).
set -eu

cd "$(dirname "$0")"

for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "quilmar-$size.png" quilmar.svg
done

# The Windows icon: the sizes Windows shows, the largest kept as PNG.
icotool --create --output quilmar.ico quilmar-16.png quilmar-24.png quilmar-32.png quilmar-48.png \
    quilmar-64.png --raw=quilmar-256.png
