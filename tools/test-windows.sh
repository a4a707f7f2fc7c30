#!/usr/bin/env bash
# Calendar.dll for Windows hosts, checked two ways on this Linux machine:
#  - build-win32: the real 32-bit DLL (MinGW-w64 i686), checked as a file by
#    objdump: PE32 i386, module Calendar.dll, the eleven exports at ordinals
#    1..11 and nothing else, only system DLLs imported. The host program is
#    compiled too (its declarations must match Calendar.h) but not run: this
#    machine runs no 32-bit code.
#  - build-win64: the same sources and Calendar.def for x86-64, the same file
#    check, and the host program run under wine64, loading the DLL, looking up
#    every export by name and ordinal and checking the results byte by byte.
# Installs the cross compilers and wine64 when missing. Exits non-zero on any
# failure. Runs from any directory.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

# wine64 only: with wine32 beside it the `wine` wrapper would pick the 32-bit
# loader; the 64-bit toolchain names /usr/lib/wine/wine64 itself anyway.
packages=(cmake make g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-win32 wine64)
source "$(dirname "${BASH_SOURCE[0]}")/install-missing.sh"
install_missing "${packages[@]}"

# build NAME TOOLCHAIN: configures, builds and runs the tree's tests.
build() {
  local dir="$root/$1"
  echo "=== $1"
  cmake -S "$root" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCALENDAR_BUILD_TESTS=OFF -DCALENDAR_BUILD_CLI=OFF -DCALENDAR_BUILD_BENCH=OFF >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure --no-tests=error
}

build build-win32 toolchain-mingw-i686.cmake
build build-win64 toolchain-mingw-x86_64.cmake

# Let the wine server of the test prefix finish before returning.
WINEPREFIX="$root/build-win64/wineprefix" /usr/lib/wine/wineserver64 -w || true
echo "=== Calendar.dll: 32-bit file check and 64-bit host run passed"
