#!/usr/bin/env bash
# Writes the seed corpus of fuzz_exports into tests/fuzz/corpus/: one file a
# case, named after it. A file holds five fields (year, month, day, hour,
# minute), each a mode byte and a little-endian 32-bit value; mode 7 takes
# the value as it is (see fuzz_exports.cpp). Run it after changing the list.
set -euo pipefail
corpus="$(cd "$(dirname "$0")" && pwd)/corpus"
mkdir -p "$corpus"

readonly RAW_MODE=7
readonly INT_MIN=-2147483648
readonly INT_MAX=2147483647

byte() { printf "\\$(printf '%03o' "$1")"; }

field() {
    local value=$(( $1 & 0xFFFFFFFF ))
    byte "$RAW_MODE"
    for shift in 0 8 16 24; do byte $(( (value >> shift) & 0xFF )); done
}

seed() {  # NAME YEAR MONTH DAY HOUR MINUTE
    local name=$1
    shift
    { for value in "$@"; do field "$value"; done; } >"$corpus/$name"
}

# The edges of the served range.
seed first-served-day 1900 1 31 0 0
seed day-before-first 1900 1 30 12 0
seed last-served-day 2050 12 31 23 59
seed day-after-last 2051 1 1 0 0
seed year-before-range 1899 12 31 0 0
seed lunar-year-2050-begins 2050 1 23 6 0
# Real and counted dates: February 29, days past the month's end.
seed feb-29-not-leap-1900 1900 2 29 6 30
seed feb-29-leap-2000 2000 2 29 12 30
seed feb-30-counted-2024 2024 2 30 18 30
seed nov-31-counted-2050 2050 11 31 17 30
seed dec-32-2050 2050 12 32 0 0
seed month-zero 2000 0 15 12 0
seed month-13 2000 13 1 12 0
seed day-zero 2000 1 0 12 0
seed day-negative 2000 1 -1 12 0
# The extremes of int.
seed year-int-min "$INT_MIN" 1 1 0 0
seed year-int-max "$INT_MAX" 12 31 0 0
seed all-int-min "$INT_MIN" "$INT_MIN" "$INT_MIN" "$INT_MIN" "$INT_MIN"
seed all-int-max "$INT_MAX" "$INT_MAX" "$INT_MAX" "$INT_MAX" "$INT_MAX"
seed all-minus-one -1 -1 -1 -1 -1
# Times of birth outside the clock.
seed hour-24 2000 6 15 24 0
seed minute-60 2000 6 15 23 60
seed time-negative 2000 6 15 -1 -1
seed time-int-max 2000 6 15 "$INT_MAX" "$INT_MAX"
# Lunar calendar: New Year, its eve, leap months, the mended years.
seed chinese-new-year-2024 2024 2 10 0 0
seed new-years-eve-2024 2024 2 9 23 59
seed leap-month-2023 2023 3 22 8 0
seed leap-month-2020 2020 5 23 8 0
seed mended-1933 1933 7 1 8 0
seed mended-1996 1996 7 1 8 0
seed mended-2033 2033 12 22 8 0
# Festivals and solar terms.
seed longest-festival-text 1901 10 2 10 0
seed friday-13th-2015 2015 2 13 13 13
seed start-of-spring-2024 2024 2 4 16 27
seed mothers-day-2024 2024 5 12 9 0
seed thanksgiving-2024 2024 11 28 9 0
# Moon range boundaries: lunar day 2 at 17:30, lunar day 29 at 18:30.
seed moon-day-2-1730 2024 2 11 17 30
seed moon-day-29-1830 2024 3 9 18 30
