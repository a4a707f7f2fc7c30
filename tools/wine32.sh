#!/usr/bin/env bash
# Runs a 32-bit Windows program under wine32: tools/wine32.sh PROGRAM.exe [ARGS...]
#
# The kernel of these machines runs no 32-bit code, so every wine process runs
# under qemu-i386-static. wine starts its processes by executing wine-preloader
# from the directory of its loader, so this script keeps a loader tree of its
# own, laid out like /usr (lib/wine, lib/i386-linux-gnu/wine, share/wine, the
# paths wine finds its parts by), whose wine-preloader is a shim that runs the
# real preloader under qemu. The first process and all its children then run
# under emulation.
#
# The loader tree and a win32 prefix are made once, under
# $XDG_CACHE_HOME/calendar-wine32 (~/.cache/calendar-wine32; CALENDAR_WINE32_HOME
# to choose), and reused; they are made again when the installed wine or this script changes.
# The prefix is made with the full `wineboot --init`. The runs skip it: a
# console program needs none of the services and drivers it starts, which now
# and then crash under emulation, so each run is one process and gives the same
# result every time. Exits with the program's status.
set -euo pipefail

home="${CALENDAR_WINE32_HOME:-${XDG_CACHE_HOME:-$HOME/.cache}/calendar-wine32}"
loader="$home/lib/wine"
prefix="$home/prefix"
system=/usr/lib/wine

export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all
# No Mono, no Gecko, no menu entries, and no debugger on a crash: the program's
# status is the answer.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe=d"
unset DISPLAY WAYLAND_DISPLAY

# The wine that is installed and this script's own text: the tree and the
# prefix are remade when either changes (a tree made by an older recipe may
# name a server that is no longer there).
installed_wine() {
  echo "$(dpkg-query -W -f '${Version}' wine32:i386) $(sha256sum "${BASH_SOURCE[0]}" | cut -c1-16)"
}

make_loader_tree() {
  rm -rf "$home/lib" "$home/share"
  mkdir -p "$loader" "$home/lib/i386-linux-gnu" "$home/share"
  ln -s /usr/lib/i386-linux-gnu/wine "$home/lib/i386-linux-gnu/wine"  # ntdll and the DLLs
  ln -s /usr/share/wine "$home/share/wine"                            # wine.inf, fonts
  ln -s "$system/wine" "$loader/wine"
  cp "$system/wine-preloader" "$loader/wine-preloader.i386"
  # The server wine32 ships is a 32-bit program too, so it runs under qemu
  # like the rest; -p0: it leaves with its last client.
  cat >"$loader/wineserver" <<EOF
#!/bin/sh
exec qemu-i386-static -L / $system/wineserver32 -p0 "\$@"
EOF
  # Refuses the per-session wineboot unless the prefix is being made.
  cat >"$loader/wine-preloader" <<'EOF'
#!/bin/sh
if [ "${2:-}" = 'C:\windows\system32\wineboot.exe' ] && [ "${3:-}" = --init ] && [ -z "${CALENDAR_WINE32_BOOT:-}" ]; then
  exit 0
fi
WINELOADERNOEXEC=1 exec qemu-i386-static -L / "$(dirname "$0")/wine-preloader.i386" "$@"
EOF
  chmod +x "$loader/wineserver" "$loader/wine-preloader"
}

make_prefix() {
  rm -rf "$prefix"
  CALENDAR_WINE32_BOOT=1 "$loader/wine-preloader" "$loader/wine" wineboot --init
  "$loader/wineserver" -w
  if [ ! -f "$prefix/system.reg" ] || [ ! -f "$prefix/drive_c/windows/system32/kernel32.dll" ]; then
    echo "wine32: making the prefix $prefix failed" >&2
    return 1
  fi
  link_system_dlls
}

# wineboot copies wine's own DLLs and programs into system32: some 540 MB,
# byte for byte the installed files. Links to those keep the prefix near 50 MB.
link_system_dlls() {
  local copy installed
  for copy in "$prefix/drive_c/windows/system32"/*; do
    installed="/usr/lib/i386-linux-gnu/wine/i386-windows/${copy##*/}"
    if [ -f "$installed" ] && [ ! -L "$copy" ] && cmp -s "$copy" "$installed"; then
      ln -sf "$installed" "$copy"
    fi
  done
}

# Makes the tree and the prefix when missing or stale; one maker at a time.
prepare() {
  mkdir -p "$home"
  exec 9>"$home/.lock"
  flock 9
  local wanted
  wanted="$(installed_wine)"
  if [ "$(cat "$home/ready" 2>/dev/null)" != "$wanted" ]; then
    rm -f "$home/ready"
    echo "wine32: making the loader tree and the prefix in $home" >&2
    make_loader_tree
    make_prefix >&2 2>/dev/null || make_prefix >&2
    echo "$wanted" >"$home/ready"
  fi
  flock -u 9
  exec 9>&-
}

if [ "$#" -eq 0 ]; then
  echo "usage: $0 PROGRAM.exe [ARGS...]" >&2
  exit 2
fi
prepare
status=0
"$loader/wine-preloader" "$loader/wine" "$@" || status=$?
"$loader/wineserver" -w || true
exit "$status"
