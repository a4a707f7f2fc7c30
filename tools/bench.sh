#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench at the top of the project) and
# runs them: where the lunar dates disagree with ICU's Chinese calendar, then
# QuorCalendar, QuorHoroscope and the ICU peer over every served date, and a
# summary in microseconds per call with allocations per call. Installs what it
# needs from Debian's packages. Extra arguments go to the benchmark program
# (for instance --benchmark_filter=QuorCalendar).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"

source "$(dirname "${BASH_SOURCE[0]}")/install_missing.sh"
install_missing cmake make g++ libbenchmark-dev libicu-dev pkg-config

cmake -S "$root" --preset bench >/dev/null
cmake --build "$build" --target calendar_bench -j "$(nproc)"

# One core, the same one throughout, when the machine lets us pin.
pin=()
if command -v taskset >/dev/null 2>&1 && taskset -c 0 true 2>/dev/null; then pin=(taskset -c 0); fi
"${pin[@]}" "$build/bench/calendar_bench" "$@"
