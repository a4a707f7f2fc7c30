#!/usr/bin/env bash
# Fuzzes both exports, then the holiday schedule parser, with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer for a bounded time each
# (60 s; FUZZ_SECONDS=N to change it), starting from the seed corpora in
# tests/fuzz/corpus and tests/fuzz/schedule_corpus. Builds with
# clang in build-fuzz at the top of the project, installing what it needs from
# Debian's packages. Exits non-zero on any finding and names the input that
# shows it (saved in build-fuzz/artifacts/).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-60}"

source "$(dirname "${BASH_SOURCE[0]}")/install_missing.sh"

# libFuzzer and the sanitizer runtimes come with compiler-rt: libclang-rt-dev
# for the default clang.
packages=(clang libclang-rt-dev cmake make libgtest-dev)
programs=(clang clang++ cmake make)
install_missing "${packages[@]}"

cmake -S "$root" --preset fuzz >/dev/null
cmake --build "$build" --target fuzz_exports fuzz_schedule -j "$(nproc)"

# fuzz NAME SEED_CORPUS MAX_LEN [OPTION...]: new inputs go to the scratch
# corpus (first directory); the seeds in the repository are only read.
fuzz() {
    local name=$1 seeds=$2 max_len=$3
    shift 3
    mkdir -p "$build/corpus-$name" "$build/artifacts"
    local log="$build/fuzz-$name.log" status=0
    "$build/tests/fuzz/$name" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/" "$@" \
        "$build/corpus-$name" "$seeds" >"$log" 2>&1 || status=$?
    local runs
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    if [ "$status" -ne 0 ]; then
        grep -v '^#[0-9]' "$log" | tail -n 60
        echo "fuzz: $name: FINDING after ${runs:-?} executions (exit $status); full log: $log"
        echo "fuzz: keep the input named above in $seeds once the cause is fixed"
        exit 1
    fi
    echo "fuzz: $name: ${runs:-?} executions in $seconds s, no finding (log: $log)"
}

fuzz fuzz_exports "$root/tests/fuzz/corpus" 32
fuzz fuzz_schedule "$root/tests/fuzz/schedule_corpus" 4096 -dict="$root/tests/fuzz/schedule.dict"
