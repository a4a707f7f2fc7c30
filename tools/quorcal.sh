#!/usr/bin/env bash
# Builds quorcal (installing the compilers, CMake, ERFA for the true signs of
# the horoscope, the time zone library and database, and man when missing),
# puts its manual page where man(1) finds it, and runs it with the given
# arguments, e.g. tools/quorcal.sh 2006-10-06. Building says so on standard
# error, standard output stays the report's.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-quorcal"
# man reads /usr/local/share/man on Debian whatever MANPATH says.
mandir="${QUORCAL_MANDIR:-/usr/local/share/man}"

source "$(dirname "${BASH_SOURCE[0]}")/install_missing.sh"
install_missing build-essential cmake pkg-config liberfa-dev libnova-dev libcctz-dev tzdata man-db

if [ ! -x "$build/cli/quorcal" ] || [ -n "$(find "$root/calendar" "$root/horoscope" "$root/library" "$root/include" "$root/truecalendar" "$root/astronomy" "$root/cli" -newer "$build/cli/quorcal" -print -quit)" ]; then
  if [ -x "$build/cli/quorcal" ]; then
    echo "quorcal.sh: rebuilding quorcal after changes to the sources..." >&2
  else
    echo "quorcal.sh: building quorcal in $build (the first time takes a minute or two)..." >&2
  fi
  # The compiler's talk goes to a log, shown only when the build fails.
  mkdir -p "$build"
  if ! { cmake -S "$root" --preset quorcal && cmake --build "$build" -j "$(nproc)" --target quorcal; } >"$build/build.log" 2>&1; then
    cat "$build/build.log" >&2
    echo "quorcal.sh: building quorcal failed (log: $build/build.log)" >&2
    exit 1
  fi
fi
if ! cmp -s "$build/cli/quorcal.1" "$mandir/man1/quorcal.1"; then
  install -D -m 644 "$build/cli/quorcal.1" "$mandir/man1/quorcal.1" 2>/dev/null ||
    echo "quorcal.sh: cannot write $mandir; read the manual page with: man -l $build/cli/quorcal.1" >&2
fi
exec "$build/cli/quorcal" "$@"
