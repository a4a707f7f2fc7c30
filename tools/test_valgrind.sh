#!/usr/bin/env bash
# Runs both exports under valgrind's memcheck: every 7th day of the served
# range and a grid of inputs around and far outside it (export_sweep), then
# the fuzz seed corpus. Any memory error or any leak fails. Builds with the
# default compiler in the build tree named by CALENDAR_NATIVE_BUILD (tools/test.sh
# passes the suite's, built already), else in build-valgrind at the top of the
# project, installing what it needs from Debian's packages.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${CALENDAR_NATIVE_BUILD:-$root/build-valgrind}"

source "$(dirname "${BASH_SOURCE[0]}")/install_missing.sh"
packages=(valgrind cmake make g++ libgtest-dev)
programs=(valgrind cmake make g++)
install_missing "${packages[@]}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" --preset valgrind -B "$build" >/dev/null
fi
cmake --build "$build" --target export_sweep fuzz_replay -j "$(nproc)"

memcheck=(valgrind --quiet --error-exitcode=1 --leak-check=full --show-leak-kinds=all
    --errors-for-leak-kinds=all --track-origins=yes)
"${memcheck[@]}" "$build/tests/fuzz/export_sweep"
"${memcheck[@]}" "$build/tests/fuzz/fuzz_replay" "$root/tests/fuzz/corpus"
echo "valgrind: no memory error and no leak"
