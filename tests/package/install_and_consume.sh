#!/usr/bin/env bash
# Installs the build tree into a fresh prefix under CALENDAR_WORK_DIR and
# builds the example host (examples/calendar_example.c) against the installed
# tree: with CMake's find_package(Calendar), shared and static, and with
# pkg-config; and the C++ example (examples/lunar_year_example.cpp) through
# Calendar::Calendar. Runs each and compares its output; runs the installed quorcal.
# Driven by tests/package/CMakeLists.txt through the environment.
set -euo pipefail

build="$CALENDAR_BUILD_DIR"
source="$CALENDAR_SOURCE_DIR"
work="$CALENDAR_WORK_DIR"
prefix="$work/prefix"
expected="$source/tests/package/expected-example.txt"

rm -rf "$work"
mkdir -p "$work"
config=()
if [ -n "${CALENDAR_CONFIG:-}" ]; then config=(--config "$CALENDAR_CONFIG"); fi
cmake --install "$build" --prefix "$prefix" "${config[@]}" >"$work/install.log"

for file in include/Calendar.h include/Quortruecalendar.h include/quor/calendar.h include/quor/true_calendar.h \
  include/quor/chinese_calendar.h; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
find "$prefix" -name 'libCalendar.so*' | grep -q . || { echo "no shared library installed"; exit 1; }
find "$prefix" -name 'libCalendar.a' | grep -q . || { echo "no static library installed"; exit 1; }
pcfile="$(find "$prefix" -name calendar.pc)"
[ -n "$pcfile" ] || { echo "no calendar.pc installed"; exit 1; }

# find_package(Calendar): Calendar::Calendar and Calendar::Static.
toolchain=()
if [ -n "${CALENDAR_TOOLCHAIN_FILE:-}" ]; then toolchain=(-DCMAKE_TOOLCHAIN_FILE="$CALENDAR_TOOLCHAIN_FILE"); fi
cmake -S "$source/examples" -B "$work/cmake-host" -DCMAKE_PREFIX_PATH="$prefix" "${toolchain[@]}" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER="$CC" -DCMAKE_CXX_COMPILER="$CXX" \
  -DCMAKE_C_FLAGS="$CFLAGS" -DCMAKE_CXX_FLAGS="$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
  >"$work/cmake-host.log"
cmake --build "$work/cmake-host" >>"$work/cmake-host.log"
diff -u "$expected" <("$work/cmake-host/calendar_example")
diff -u "$expected" <("$work/cmake-host/calendar_example_static")
diff -u "$source/tests/package/expected-cpp-example.txt" <("$work/cmake-host/lunar_year_example")
echo "find_package(Calendar): shared and static C hosts and the C++ host ran"

# pkg-config.
command -v pkg-config >/dev/null || { echo "pkg-config is missing (apt-get install pkg-config)"; exit 1; }
export PKG_CONFIG_PATH="$(dirname "$pcfile")"
[ "$(pkg-config --modversion calendar)" = "$CALENDAR_VERSION" ] || { echo "calendar.pc has the wrong version"; exit 1; }
# shellcheck disable=SC2046,SC2086 # flag lists split into words on purpose
"$CC" $CFLAGS "$source/examples/calendar_example.c" -o "$work/pkgconfig-host" \
  $(pkg-config --cflags --libs calendar) $LDFLAGS -Wl,-rpath,"$(pkg-config --variable=libdir calendar)"
diff -u "$expected" <("$work/pkgconfig-host")
echo "pkg-config calendar: host ran"

if [ "${CALENDAR_HAS_CLI:-0}" = 1 ]; then
  diff -u "$source/tests/cli/expected/true-day-2006-10-06.txt" <("$prefix/bin/quorcal" 2006-10-06)
  find "$prefix" -name quorcal.1 | grep -q . || { echo "no manual page installed"; exit 1; }
  echo "installed quorcal ran"
fi
