#!/usr/bin/env bash
# The calendar for Python, tested: installs the package python/ with pip into
# a fresh virtual environment (build-python/venv, with Debian's site packages,
# no package index: pip builds the shared library with CMake and carries it in
# the package), then runs its pytest tests against the installed package, the
# whole-range comparison with python3-lunardate included, checks the typed
# example, the benchmark and the package with `mypy --strict` and runs the
# example. Uses Debian's Python and installs what it needs from Debian's
# packages. Exits non-zero on any failure. Runs from any directory.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-python"

source "$(dirname "${BASH_SOURCE[0]}")/install_missing.sh"
packages=(cmake make g++ python3 python3-venv python3-pip python3-setuptools python3-wheel
  python3-pytest python3-lunardate mypy tzdata)
programs=(cmake make g++ /usr/bin/python3 mypy /usr/share/zoneinfo/Asia/Shanghai)
install_missing "${packages[@]}"

python=/usr/bin/python3  # Debian's, whose site packages hold pytest and lunardate
unset QUOR_CALENDAR_LIBRARY  # the tests load the library the package carries
"$python" -m venv --clear --system-site-packages "$build/venv"
QUOR_CALENDAR_BUILD_DIR="$build/cmake" CMAKE_BUILD_PARALLEL_LEVEL="$(nproc)" \
    "$build/venv/bin/pip" install --quiet --no-build-isolation --no-index --no-cache-dir "$root/python"

# From the build folder, so that what is imported is the installed package.
cd "$build"
venv/bin/python -m pytest -p no:cacheprovider -q "$root/python/tests"
# The typed example and the benchmark as a user's code, against the installed
# package; the package's own code as it stands.
mypy --strict --no-incremental --python-executable venv/bin/python \
    "$root/python/examples/today.py" "$root/python/bench.py"
mypy --strict --no-incremental "$root/python/src/quor_calendar"
example="$(venv/bin/python "$root/python/examples/today.py" 2006-10-06)"
grep -qx '农历节日 中秋节' <<<"$example"
grep -qx '调休休息日 国庆节' <<<"$example"
echo "python: the installed package passes its tests and the typed example"
