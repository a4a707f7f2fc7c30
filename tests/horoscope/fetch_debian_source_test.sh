#!/usr/bin/env bash
# tools/fetch_debian_source.sh, which brings ERFA's source for calendar.wasm
# and libnova's for the Moon's series of the signs, refuses what it cannot
# check: with no network (a pool that is not there) it names the file it could
# not download, and files that are not the ones the committed sums name are
# refused and removed; in both cases nothing is unpacked and it exits 1.
set -u

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect CASE STATUS MESSAGE POOL: runs the script on ERFA's sums into a fresh folder.
expect() {
  local dir="$scratch/$1" output status
  output="$(DEBIAN_POOL="$4" "$root/tools/fetch_debian_source.sh" "$root/web/erfa.sha256" "$dir" 2>&1)"
  status=$?
  [ "$status" -eq "$2" ] || fail "$1: exit status $status, not $2 ($output)"
  grep -q -- "$3" <<<"$output" || fail "$1: no message '$3' in: $output"
  [ ! -e "$dir/source" ] || fail "$1: something was unpacked"
  [ -z "$(ls "$dir/download" | grep -v '\.part$')" ] || fail "$1: files were kept: $(ls "$dir/download")"
}

expect offline 1 "could not download file://$scratch/nowhere/main/e/erfa/erfa_2.0.0-1.dsc (no network?)" \
  "file://$scratch/nowhere"

mkdir -p "$scratch/pool/main/e/erfa"
while read -r _ file; do echo "not ERFA" >"$scratch/pool/main/e/erfa/$file"; done <"$root/web/erfa.sha256"
expect altered 1 "the downloaded source of erfa is not the one .*erfa.sha256 names; refusing it" "file://$scratch/pool"

[ "$failures" -eq 0 ] && echo "fetch_debian_source.sh refuses what it cannot check"
exit "$failures"
