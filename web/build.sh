#!/usr/bin/env bash
# Builds calendar.wasm with emscripten in build-wasm/ (the project's CMake
# build, configured by emcmake) and puts it into the package folder, beside
# the wrapper. ERFA's source is fetched first into build-wasm/erfa (Debian's
# source package, checked against erfa.sha256, by tools/fetch_debian_source.sh).
# Needs emscripten, curl and dpkg-dev; run by tools/web.sh and
# tools/test_web.sh, which install them.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Debian's emcc runs JavaScript tools that need acorn from Debian's Node modules.
export NODE_PATH=/usr/share/nodejs

"$root/tools/fetch_debian_source.sh" "$root/web/erfa.sha256" "$root/build-wasm/erfa"
emcmake cmake -S "$root" --preset wasm -Wno-dev -DCALENDAR_ERFA_SOURCE="$root/build-wasm/erfa/source" >/dev/null
cmake --build "$root/build-wasm" --target calendar_wasm -j "$(nproc)"
# Every page that opens fetches the module: it stays under 256 KB.
size="$(stat -c %s "$root/build-wasm/web/calendar.wasm")"
if [ "$size" -ge 262144 ]; then
  echo "web/build.sh: calendar.wasm is $size bytes, over its 256 KB (262,144 bytes)" >&2
  exit 1
fi
cp "$root/build-wasm/web/calendar.wasm" "$root/web/package/calendar.wasm"
# npm packs the licence that lies beside package.json.
cp "$root/LICENSE" "$root/web/package/LICENSE"
