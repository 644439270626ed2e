#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the SVG drawings in this folder to the 24-bit BMP files used by the
# program: one set at the size of its box on a 96 DPI screen, and one at twice
# that size for high-density screens (NAME@2x.BMP, read where the screen's
# device pixel ratio is above 1).
# Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick's convert (Debian: imagemagick).
set -eu

cd "$(dirname "$0")"

CONVERT=/usr/bin/convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# render NAME BASE EXTENSION WIDTH HEIGHT: BASE@2x.EXTENSION at twice
# WIDTH x HEIGHT, and BASE.EXTENSION at WIDTH x HEIGHT.
render() {
    rsvg-convert --width $(($4 * 2)) --height $(($5 * 2)) --background-color '#EEF2F5' \
        --output "$tmp/$1.png" "$1.svg"
    "$CONVERT" "$tmp/$1.png" -strip -alpha off -type TrueColor "BMP3:$2@2x.$3"
    # Each pixel the mean of four of the double set, rounded down, as the
    # toolkit's smooth scaling shrinks it: the pictures look as they did
    # when the double set was shown shrunk to its box.
    "$CONVERT" "$2@2x.$3" -depth 16 -scale "$4x$5!" -fx 'floor(u * 255 + 0.01) / 255' \
        -depth 8 -strip -alpha off -type TrueColor "BMP3:$2.$3"
}

# Menu pictures, shown in a 257 x 337 box.
for n in 0 1 2 3 4 5 6 7; do
    render "pdm$n" "pdm$n" BMP 257 337
done

# Question-window pictures, shown in a 159 x 195 box.
render umedida umedida bmp 159 195
render tcaja tcaja bmp 159 195
