#!/usr/bin/env bash
# Builds calendar.wasm and serves the calendar page on 127.0.0.1 for a person
# to open: http://127.0.0.1:8014/page/ (PORT=N for another port). Installs
# emscripten (with curl and dpkg-dev, which fetch ERFA's source for it) and
# Node when missing. Ctrl-C stops the server. A port that is taken is said in
# one line (exit 1): choose another with PORT=N.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(cmake make emscripten curl dpkg-dev)
programs=(cmake make emcc emcmake curl dpkg-source)
command -v node >/dev/null || packages+=(nodejs)
source "$(dirname "${BASH_SOURCE[0]}")/install_missing.sh"
install_missing "${packages[@]}"

"$root/web/build.sh"
exec node "$root/web/serve.mjs" "${PORT:-8014}"
