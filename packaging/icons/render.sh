#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon, quilmar.svg, to the PNG sizes installed beside it
# in the hicolor icon theme. Needs rsvg-convert (Debian: librsvg2-bin).
set -eu

cd "$(dirname "$0")"

for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "quilmar-$size.png" quilmar.svg
done
