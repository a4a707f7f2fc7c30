#!/usr/bin/env bash
# Builds quorcal (installing the compilers, CMake, ERFA for the true signs of
# the horoscope and man when missing), puts its manual page where man(1)
# finds it, and runs it with the given arguments, e.g. tools/quorcal.sh
# 2006-10-06
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-quorcal"
# man reads /usr/local/share/man on Debian whatever MANPATH says.
mandir="${QUORCAL_MANDIR:-/usr/local/share/man}"

source "$(dirname "${BASH_SOURCE[0]}")/install_missing.sh"
install_missing build-essential cmake pkg-config liberfa-dev man-db

if [ ! -x "$build/cli/quorcal" ] || [ -n "$(find "$root/calendar" "$root/horoscope" "$root/library" "$root/include" "$root/truecalendar" "$root/astronomy" "$root/cli" -newer "$build/cli/quorcal" -print -quit)" ]; then
  cmake -S "$root" --preset quorcal >/dev/null
  cmake --build "$build" -j "$(nproc)" --target quorcal >/dev/null
fi
if ! cmp -s "$build/cli/quorcal.1" "$mandir/man1/quorcal.1"; then
  install -D -m 644 "$build/cli/quorcal.1" "$mandir/man1/quorcal.1" 2>/dev/null ||
    echo "quorcal.sh: cannot write $mandir; read the manual page with: man -l $build/cli/quorcal.1" >&2
fi
exec "$build/cli/quorcal" "$@"
