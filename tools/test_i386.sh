#!/usr/bin/env bash
# The engine's whole test suite compiled as 32-bit x86 Linux code (g++ -m32,
# statically linked) and run under qemu-i386-static: the integer widths,
# struct layouts and code generation of a 32-bit target, on a machine that
# cannot run 32-bit code itself. GoogleTest is compiled from Debian's sources
# for i386. quorcal is left out: it links the shared library, which a static
# program cannot. Installs what it needs when missing. Exits non-zero on any
# failure. Runs from any directory.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/build-i386"
jobs="$(nproc)"

packages=(cmake make g++ g++-multilib qemu-user-static googletest binutils)
programs=(cmake make gcc g++ ctest qemu-i386-static readelf)
source "$(dirname "${BASH_SOURCE[0]}")/install_missing.sh"
install_missing "${packages[@]}"

cmake -S "$root" --preset i386 >/dev/null
cmake --build "$dir" -j "$jobs"

# Every program built must be 32-bit x86: a toolchain that silently fell back
# to the host's 64-bit compiler would pass the suite and prove nothing.
wrong=0
while IFS= read -r -d '' program; do
  header="$(readelf -h "$program" 2>/dev/null)" || continue
  if ! grep -q 'Class:[[:space:]]*ELF32' <<<"$header" || ! grep -q 'Machine:[[:space:]]*Intel 80386' <<<"$header"; then
    echo "not an i386 program: $program" >&2
    wrong=1
  fi
done < <(find "$dir" -path '*/CMakeFiles' -prune -o -type f -perm -u+x -print0)
[ "$wrong" -eq 0 ]

ctest --test-dir "$dir" -j "$jobs" --output-on-failure --no-tests=error
echo "=== i386 suite under qemu-i386-static passed"
