#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the SVG drawings in this folder to the 24-bit BMP files used by the program.
# Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick's convert (Debian: imagemagick).
set -eu

cd "$(dirname "$0")"

CONVERT=/usr/bin/convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# render NAME OUTPUT WIDTH HEIGHT
render() {
    rsvg-convert --width "$3" --height "$4" --background-color '#EEF2F5' \
        --output "$tmp/$1.png" "$1.svg"
    "$CONVERT" "$tmp/$1.png" -strip -alpha off -type TrueColor "BMP3:$2"
}

# Menu pictures, shown in a 257 x 337 box.
for n in 0 1 2 3 4 5 6 7; do
    render "pdm$n" "pdm$n.BMP" 514 674
done

# Wizard pictures, shown in a 159 x 195 box.
render umedida umedida.bmp 318 390
render tcaja tcaja.bmp 318 390
