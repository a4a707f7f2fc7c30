#!/usr/bin/env bash
# Puts a Debian source package into DIR/source: fetch_debian_source.sh SUMS DIR.
# SUMS lists the package's files (its .dsc first) with their sha256 sums, as
# sha256sum writes them; they are downloaded from the Debian archive's pool
# (DEBIAN_POOL for another mirror), checked against SUMS and unpacked by
# dpkg-source. The machine's apt configuration is not used. A second run
# with the files already there and checked downloads nothing. Exits non-zero
# with a message naming what failed: no network, or a file that is not the
# one SUMS names.
#   web/erfa.sha256: ERFA for calendar.wasm (web/build.sh);
#   astronomy/libnova.sha256: ELP 2000-82B for the Moon's series (tools/generate_moon_series).
set -euo pipefail

sums="$(cd "$(dirname "${1:?usage: fetch_debian_source.sh SUMS DIR}")" && pwd)/$(basename "$1")"
dir="${2:?usage: fetch_debian_source.sh SUMS DIR}"
dsc="$(awk 'NR == 1 { print $2 }' "$sums")"
package="${dsc%%_*}"
case "$package" in lib*) prefix="${package:0:4}" ;; *) prefix="${package:0:1}" ;; esac
pool="${DEBIAN_POOL:-http://deb.debian.org/debian/pool}/main/$prefix/$package"

mkdir -p "$dir/download"
cd "$dir/download"
[ -f "$dir/source/debian/changelog" ] && sha256sum --quiet -c "$sums" >/dev/null 2>&1 && exit 0
while read -r sum file; do
  if [ ! -f "$file" ] || [ "$(sha256sum "$file" | cut -d' ' -f1)" != "$sum" ]; then
    rm -f "$file"
    if ! curl -sSfL --retry 2 --connect-timeout 20 -o "$file.part" "$pool/$file"; then
      rm -f "$file.part"
      echo "fetch_debian_source.sh: could not download $pool/$file (no network?)" >&2
      exit 1
    fi
    mv "$file.part" "$file"
  fi
done <"$sums"
if ! sha256sum --quiet -c "$sums" >&2; then
  echo "fetch_debian_source.sh: the downloaded source of $package is not the one $sums names; refusing it" >&2
  rm -f $(awk '{ print $2 }' "$sums")
  exit 1
fi
rm -rf "$dir/source"
# The sums above vouch for the files; dpkg-source's signature check would need a keyring.
dpkg-source --no-check -x "$dsc" "$dir/source" >/dev/null
