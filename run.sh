#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds the program alone (./test.sh builds the
# tests and benchmarks) and starts it.
set -eu
cd "$(dirname "$0")"
sh tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target quilmar
exec ./build/quilmar
