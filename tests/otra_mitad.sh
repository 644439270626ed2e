#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as the other kind of user, for the rows that cannot
# run as this one: as root, once more as an unprivileged user (the rows on
# permissions, which root ignores); as a user, as root of a user namespace
# of its own (the rows that mount a small file system). Exits 77 (skipped),
# saying why, where the machine allows neither.
#
#   sh tests/otra_mitad.sh PROGRAM [ARGUMENTS...]
set -u
if [ "$(id -u)" = 0 ]; then
    if ! command -v setpriv >/dev/null 2>&1; then
        echo "setpriv is missing: the rows for an unprivileged user cannot run"
        exit 77
    fi
    # nobody's own scratch folders: root's home and temporary files are not its.
    temporal=$(mktemp -d)
    chmod 0777 "$temporal"
    trap 'rm -rf "$temporal"' EXIT
    HOME="$temporal" TMPDIR="$temporal" QUILMAR_MITAD="as an unprivileged user" \
        setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"
    exit $?
fi
if ! unshare --user --map-root-user --mount true 2>/dev/null; then
    echo "this machine allows no user namespace: the rows that mount a file system cannot run"
    exit 77
fi
QUILMAR_MITAD="as root of a user namespace" exec unshare --user --map-root-user --mount -- "$@"
