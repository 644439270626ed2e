#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs with apt-get those of the Debian packages named that are missing:
#   tools/instalar.sh PACKAGE...
# Uses sudo when not root.
set -eu

if [ "$(id -u)" -eq 0 ]; then
    como_root=""
else
    como_root="sudo"
fi

faltan=""
for paquete in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$paquete" 2>/dev/null | grep -q "install ok installed"; then
        faltan="$faltan $paquete"
    fi
done
if [ -n "$faltan" ]; then
    echo "Installing:$faltan"
    $como_root apt-get update
    # shellcheck disable=SC2086 # one word per package
    $como_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $faltan
fi
