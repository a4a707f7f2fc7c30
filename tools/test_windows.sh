#!/usr/bin/env bash
# The real 32-bit Calendar.dll (MinGW-w64 i686, build-win32), checked three ways:
#  - as a file, by objdump: PE32 i386, module Calendar.dll, the eleven exports
#    at ordinals 1..11 and nothing else, only system DLLs imported;
#  - run under wine32 (tools/wine32.sh): the host program tests/windows/host.c
#    loads it, finds every export by name and by ordinal, and checks the bytes
#    written into canary-guarded buffers for a table of dates;
#  - on every input of the served range: the host digests every output of both
#    exports a year at a time through the DLL, export_digest does the same with
#    the native library, and any difference fails with the first differing call
#    and both answers.
# The native side comes from the build tree named by CALENDAR_NATIVE_BUILD
# (tools/test.sh passes the suite's), else from build-win32-native. Installs
# what it needs when missing. Exits non-zero on any failure. Runs from any
# directory.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
win32="$root/build-win32"
native="${CALENDAR_NATIVE_BUILD:-$root/build-win32-native}"

# wine32-preloader: without it each wine process spends minutes under qemu
# reserving its address space.
packages=(cmake make g++ libgtest-dev g++-mingw-w64-i686-win32 binutils-mingw-w64-i686 qemu-user-static wine32:i386
  wine32-preloader:i386)
programs=(cmake make g++ ctest i686-w64-mingw32-gcc-win32 i686-w64-mingw32-g++-win32 i686-w64-mingw32-objdump
  qemu-i386-static /usr/lib/wine/wine /usr/lib/wine/wine-preloader /usr/lib/wine/wineserver32)
source "$(dirname "${BASH_SOURCE[0]}")/install_missing.sh"
install_missing "${packages[@]}"

echo "=== build-win32: Calendar.dll and host.exe, export table and host checks under wine32"
cmake -S "$root" --preset win32 >/dev/null
cmake --build "$win32" -j "$jobs"
# A failing host still goes on to the range comparison, which names the first
# differing call.
host_status=0
ctest --test-dir "$win32" --output-on-failure --no-tests=error || host_status=$?

echo "=== the whole served range through Calendar.dll and through the native library"
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S "$root" --preset win32-native -B "$native" >/dev/null
fi
cmake --build "$native" --target export_digest -j "$jobs"

# The host under wine32, in the directory of the DLL, with Unix line ends.
dll() {
  (cd "$win32" && "$root/tools/wine32.sh" ./host.exe "$@") | tr -d '\r'
}

# Native reference.
reference() {
  "$native/tests/export_digest" "$@"
}

# The first line of two listings that differs, as "native|dll".
first_difference() {
  paste -d '|' <(printf '%s\n' "$1") <(printf '%s\n' "$2") | awk -F '|' '!found && $1 != $2 { print; found = 1 }'
}

expected="$(reference --digest)"
status=0
got="$(dll --digest)" || status=$?
if [ "$status" -eq 0 ] && [ "$got" = "$expected" ]; then
  calls="$(awk '{ calls += $2 } END { print calls }' <<<"$expected")"
  echo "=== Calendar.dll under wine32 answers as the native build on all $calls calls of $(wc -l <<<"$expected") years"
  if [ "$host_status" -ne 0 ]; then echo "FAIL the host checks of Calendar.dll (above)"; fi
  exit "$host_status"
fi

echo "FAIL Calendar.dll under wine32 differs from the native build (host exit status $status)"
difference="$(first_difference "$expected" "$got")"
echo "  first differing year digest: native [${difference%%|*}], DLL [${difference#*|}]"
year="$(awk '{ print $1; exit }' <<<"${difference%%|*}")"
if [ -n "$year" ]; then
  calls_status=0
  got_calls="$(dll --calls "$year")" || calls_status=$?
  call="$(first_difference "$(reference --calls "$year")" "$got_calls")"
  echo "  first differing call of $year (host exit status $calls_status): ${call%% *}"
  # The outputs that differ, then both lines whole.
  awk -F '|' '{ n = split($1, native, " "); split($2, dll, " ")
                for (at = 2; at <= n; ++at) if (native[at] != dll[at]) print "    native " native[at] "\n    DLL    " dll[at] }' <<<"$call"
  echo "  native: ${call%%|*}"
  echo "  DLL:    ${call#*|}"
fi
exit 1
