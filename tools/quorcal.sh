#!/usr/bin/env bash
# Builds quorcal (installing the compilers and CMake when missing) and runs it
# with the given arguments, e.g. tools/quorcal.sh 2006-10-06
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-quorcal"

source "$(dirname "${BASH_SOURCE[0]}")/install-missing.sh"
install_missing build-essential cmake

if [ ! -x "$build/cli/quorcal" ] || [ -n "$(find "$root/calendar" "$root/horoscope" "$root/library" "$root/cli" -newer "$build/cli/quorcal" -print -quit)" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCALENDAR_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target quorcal >/dev/null
fi
exec "$build/cli/quorcal" "$@"
