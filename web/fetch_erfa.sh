#!/usr/bin/env bash
# Puts ERFA's source into DIR (fetch_erfa.sh DIR) for calendar.wasm: Debian's
# source package erfa 2.0.0-1 (bookworm's liberfa-dev, the ERFA native builds
# link), downloaded from the Debian archive's pool, checked against the
# sha256 sums in erfa.sha256 beside this script, and unpacked by dpkg-source.
# The machine's apt configuration is not used. A second run with the files
# already there and checked downloads nothing. Exits non-zero with a message
# naming what failed: no network, a file that is not what erfa.sha256 says.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dir="${1:?usage: fetch_erfa.sh DIR}"
pool="${ERFA_POOL:-http://deb.debian.org/debian/pool/main/e/erfa}"
version=2.0.0-1

mkdir -p "$dir/download"
cd "$dir/download"
[ -f "$dir/source/src/erfa.h" ] && sha256sum --quiet -c "$here/erfa.sha256" >/dev/null 2>&1 && exit 0
while read -r sum file; do
  if [ ! -f "$file" ] || [ "$(sha256sum "$file" | cut -d' ' -f1)" != "$sum" ]; then
    rm -f "$file"
    if ! curl -sSfL --retry 2 --connect-timeout 20 -o "$file.part" "$pool/$file"; then
      rm -f "$file.part"
      echo "fetch_erfa.sh: could not download $pool/$file (no network?): calendar.wasm needs ERFA's source" >&2
      exit 1
    fi
    mv "$file.part" "$file"
  fi
done <"$here/erfa.sha256"
if ! sha256sum --quiet -c "$here/erfa.sha256"; then
  echo "fetch_erfa.sh: the downloaded ERFA $version source is not the one web/erfa.sha256 names; refusing it" >&2
  rm -f $(cut -d' ' -f3 "$here/erfa.sha256")
  exit 1
fi
rm -rf "$dir/source"
# The sums above vouch for the files; dpkg-source's signature check would need a keyring.
dpkg-source --no-check -x "erfa_$version.dsc" "$dir/source" >/dev/null
