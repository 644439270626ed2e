#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program with its tests and its installer
# (package-windows.sh --tests) and runs the test suite under Wine, in a Wine
# folder of the build's own:
#   ./test-windows.sh [--quick]
# --quick runs only the tests of the logic and the installer's (as CI does).
set -eu
cd "$(dirname "$0")"
sh ./package-windows.sh --tests
jobs="${QUILMAR_JOBS:-$(nproc)}"

WINEPREFIX="$PWD/build-windows/wine"
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
# One Wine server for all the tests, started (and the folder made) before
# them: tests that start it themselves keep its pipe and hang. Neither it
# nor what wineboot starts keeps any output of ours open.
mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true # one left running by hand
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot -i </dev/null >/dev/null 2>&1
# Liberation Sans, with Arial's metrics, stands in for Windows' Arial, so
# that the texts fit as they do on Windows.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null

if [ "${1:-}" = "--quick" ]; then
    ctest --test-dir build-windows --output-on-failure -j "$jobs" -L 'logic|installer'
else
    ctest --test-dir build-windows --output-on-failure -j "$jobs"
fi
