#!/usr/bin/env bash
# The calendar for JavaScript, tested: builds calendar.wasm with emscripten,
# then runs on `node --test` the npm package's tests (npm pack, the tarball
# installed into a scratch folder and used by its name; the documents' JavaScript
# blocks run against it), the page server's
# (a port that is taken) and the page's tests in
# Debian's chromium, headless, driven by playwright-core against a server on
# 127.0.0.1 (its printed pages read back with poppler's pdfinfo, pdftotext and
# pdftoppm). Installs emscripten (with curl and dpkg-dev, which fetch ERFA's
# source for it), chromium, the CJK font the page's screenshots need, poppler,
# Node and npm, and the test's npm packages. Exits non-zero
# on any failure. Runs from any directory.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Node with its npm: Debian's npm only where the installed nodejs lacks it.
packages=(cmake make emscripten curl dpkg-dev chromium fonts-wqy-zenhei nodejs poppler-utils)
[ -x /usr/bin/npm ] || packages+=(npm)
programs=(cmake make emcc emcmake curl dpkg-source node npm /usr/bin/chromium /usr/share/fonts/truetype/wqy/wqy-zenhei.ttc pdfinfo pdftotext pdftoppm)
source "$(dirname "${BASH_SOURCE[0]}")/install_missing.sh"
install_missing "${packages[@]}"

"$root/web/build.sh"
cd "$root/web/tests"
npm ci --no-audit --no-fund --loglevel=error
node --test --test-concurrency=1 package.test.mjs docs_blocks.test.mjs serve.test.mjs page.test.mjs workdays.test.mjs
