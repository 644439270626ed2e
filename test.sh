#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds Quilmar and runs its whole test suite, then
# runs it again in a build checked by AddressSanitizer and UndefinedBehaviorSanitizer;
# then cross-builds the Windows program and its installer and runs, under
# Wine, the tests of the logic and the installer's (test-windows.sh).
set -eu
cd "$(dirname "$0")"
sh tools/setup.sh --tests
jobs="$(nproc)"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"
# How many of the writer's rows ran, in each half (the rest say why not).
grep -ho "tst_escritura [a-z ]*: [0-9]* of [0-9]* rows ran" build/Testing/Temporary/LastTest.log || true

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILMAR_SANITIZE=ON
cmake --build build-sanitize
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
    UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

sh ./test-windows.sh --quick
