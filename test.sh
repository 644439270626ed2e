#!/bin/sh
# Sets up what is missing, builds Quilmar and runs its whole test suite.
set -eu
cd "$(dirname "$0")"
sh tools/setup.sh --tests
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
