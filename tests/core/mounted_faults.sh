#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The file fault table on real file systems: a full tmpfs and a read-only
# one, mounted in a user and mount namespace of the test's own, so that no
# privilege and nothing of the machine is needed. Where the system allows
# no such namespace the test is skipped (status 77).
# Arguments: the test program and the filter of its tests that save into
# the folders (each prints "... | full disk (tmpfs) | MESSAGE").
set -u
tests=$1
filter=$2
unshare --user --map-root-user --mount true 2>/dev/null || { echo "no user namespace: skipped"; exit 77; }
exec unshare --user --map-root-user --mount bash -s "$tests" "$filter" <<'INSIDE'
set -euo pipefail
tests=$1
filter=$2
work=$(mktemp -d)
trap 'umount "$work/full" "$work/readonly" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/full" "$work/readonly"
mount -t tmpfs -o size=32k tmpfs "$work/full"
head -c 1M /dev/zero >"$work/full/filler" 2>/dev/null || true
mount -t tmpfs -o size=32k tmpfs "$work/readonly"
mount -o remount,ro "$work/readonly"
LISTREL_FULL_FOLDER="$work/full" LISTREL_READ_ONLY_FOLDER="$work/readonly" \
    "$tests" --gtest_filter="$filter" 2>&1 | tee "$work/log"
grep -q "full disk (tmpfs) | .*The disk is full\." "$work/log"
grep -q "read-only (mount) | .*read-only file system" "$work/log"
INSIDE
