#!/usr/bin/env bash
# The day answer's and the working days' times from JavaScript (calendar.wasm
# in Node) with the native library's beside them: builds calendar.wasm and a
# Release build of the shared library in build-native/, then runs the
# benchmarks. Needs what
# tools/test_web.sh installs, and a C compiler. Arguments name wrappers to time
# side by side (each with its calendar.wasm beside it), such as an older build.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

"$root/web/build.sh" >/dev/null
cmake -S "$root" -B "$root/build-native" -DCMAKE_BUILD_TYPE=Release -DCALENDAR_BUILD_TESTS=OFF \
  -DCALENDAR_BUILD_CLI=OFF -DCALENDAR_BUILD_ASTRONOMY=OFF >/dev/null
cmake --build "$root/build-native" --target Calendar -j 2 >/dev/null
cc -O2 -Wall -Wextra -I"$root/include" "$root/web/bench/true_day_native.c" -L"$root/build-native" -lCalendar \
  -Wl,-rpath,"$root/build-native" -o "$root/build-native/trueday_native"
cc -O2 -Wall -Wextra -I"$root/include" "$root/web/bench/working_days_native.c" -L"$root/build-native" -lCalendar \
  -Wl,-rpath,"$root/build-native" -o "$root/build-native/working_days_native"

node "$root/web/bench/day_answers.bench.mjs" "$@"
echo
"$root/build-native/trueday_native"
echo
node "$root/web/bench/working_days.bench.mjs" "$root/build-native/working_days_native"
