#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds Quilmar optimised (-O2, stripped when
# packed) and makes its Debian package, quilmar_<version>_<architecture>.deb,
# in this folder. Install it with: sudo apt-get install ./quilmar_*.deb
set -eu
cd "$(dirname "$0")"
sh tools/setup.sh --package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DQUILMAR_PICTURE_DIR=
cmake --build build-package
rm -f build-package/quilmar_*.deb
cpack --config build-package/CPackConfig.cmake -G DEB -B build-package
for paquete in build-package/quilmar_*.deb; do
    cp "$paquete" .
    echo "Made ./$(basename "$paquete")"
done
