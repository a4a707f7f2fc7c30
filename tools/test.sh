#!/usr/bin/env bash
# Builds and runs every test of the project on a Debian machine, installing
# what it needs: the suite, the suite under AddressSanitizer with
# UndefinedBehaviorSanitizer and under ThreadSanitizer, the real 32-bit
# Calendar.dll under wine32 on every served input, the suite on 32-bit x86
# under emulation, the fuzzer and valgrind. Exits non-zero when any stage fails.
#
# The suite's packages are installed first and the suite starts; the other
# stages' packages install meanwhile, in one apt-get run. The stages run in
# two lanes side by side, one for each core; a stage's
# output is printed whole when it ends, and the last line counts the stages
# passed and failed. Logs stay in build-test-logs/.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The stages run Debian's programs only: a tool from elsewhere on PATH (a
# pyenv shim, a hand-built compiler) would hide a missing package.
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
jobs="$(nproc)"
logs="$root/build-test-logs"
started=$SECONDS

# A lane's stages run one after another. The first lane builds the suite's
# tree build-ci first: test_windows (its native reference) and test_valgrind
# reuse it, so they stay after it in the same lane; the sanitizers' stages
# need only the suite's packages. The second lane's stages wait for the other
# packages, so the first lane carries more. A name is a function below or a
# script tools/NAME.sh.
first_lane=(suite test_windows suite-asan-ubsan suite-tsan test_valgrind)
second_lane=(test_i386 test_fuzz test_web test_python)
export CALENDAR_NATIVE_BUILD="$root/build-ci"

source "$(dirname "${BASH_SOURCE[0]}")/install_missing.sh"

# build_tree DIR --preset NAME: configures one tree by its preset
# (CMakePresets.json) and builds it.
build_tree() {
  local dir="$root/$1"
  shift
  cmake -S "$root" -B "$dir" "$@" >/dev/null && cmake --build "$dir" -j "$jobs"
}

suite() {
  build_tree build-ci --preset ci &&
    ctest --test-dir "$root/build-ci" -j "$jobs" --output-on-failure
}

# The sanitizers are there for memory errors, undefined behaviour and data
# races, not for wrong answers: under ASan+UBSan the whole-range sweeps, which
# the suite runs, are left out (export_sweep and the corpus replay still call
# both exports across the range and outside it), and so are quorcal's
# comparison with lunar-javascript on every day (the other quorcal tests run
# every form of the program), the import of its feeds into calcurse and khal
# (their programs' time, not quorcal's), and the regeneration of the tables
# and of the Moon's series of the signs (data checks the suite makes, minutes
# of the Moon's series in a Debug build);
# TSan runs the soak test, whose eight threads call the old exports and the
# true calendar at once.
suite-asan-ubsan() {
  build_tree build-ci-asan --preset ci-asan &&
    ctest --test-dir "$root/build-ci-asan" -j "$jobs" --output-on-failure -E 'WholeRange|GeneratedTables|MoonSeries|AgainstLunarJavascript|CalendarPrograms'
}

suite-tsan() {
  local dir="$root/build-ci-tsan"
  cmake -S "$root" --preset ci-tsan >/dev/null &&
    cmake --build "$dir" -j "$jobs" --target soak_test &&
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure --no-tests=error -R 'ConcurrencySoak'
}

# run_stage NAME: the function NAME, else tools/NAME.sh once the other
# stages' packages are installed and the programs it runs are found in them.
run_stage() {
  if declare -F "$1" >/dev/null; then
    "$1"
    return
  fi
  until [ -f "$logs/install.status" ]; do sleep 1; done
  if [ "$(cat "$logs/install.status")" != 0 ]; then
    echo "$1: its packages could not be installed (build-test-logs/install.log)"
    return 1
  fi
  if ! CALENDAR_CHECK_PROGRAMS="$1" "$root/tools/$1.sh"; then
    echo "$1: runs a program that none of its packages provides (above)"
    return 1
  fi
  "$root/tools/$1.sh"
}

# stage NAME: runs it with its output in build-test-logs/NAME.log, prints that
# whole (one stage at a time) and keeps "passed|failed SECONDS" in NAME.result.
stage() {
  local name="$1" log="$logs/$1.log" begun=$SECONDS outcome=passed
  run_stage "$name" >"$log" 2>&1 || outcome=failed
  echo "$outcome $((SECONDS - begun))" >"$logs/$name.result"
  {
    flock 9
    echo "=== $name"
    cat "$log"
    echo "=== $name: $outcome in $((SECONDS - begun)) s"
  } 9>"$logs/.output"
}

lane() {
  local name
  for name in "$@"; do stage "$name"; done
}

rm -rf "$logs"
mkdir -p "$logs"

# The packages and programs of the stages that are functions above.
# quorcal ics's readers and calendar programs (tests/cli/ics_test.py): Debian's
# python3-icalendar, python3-recurring-ical-events, calcurse and khal; node
# and npm for ical.js; curl and dpkg-dev fetch libnova's source to regenerate
# the Moon's series.
packages=(build-essential cmake libgtest-dev googletest python3 pkg-config liberfa-dev libnova-dev libswe-dev swe-basic-data
  libcctz-dev tzdata python3-icalendar python3-recurring-ical-events calcurse khal nodejs curl dpkg-dev)
[ -x /usr/bin/npm ] || packages+=(npm)
programs=(cmake ctest c++ cc python3 pkg-config /usr/share/zoneinfo/America/New_York calcurse khal node npm curl dpkg-source)
suite_packages=("${packages[@]}")

# The suite's packages first, so that its build starts at once; the other
# stages' packages (the large ones: emscripten, wine32, Chromium) install in
# one apt-get run meanwhile, and each of those stages waits for it.
other_packages=()
for name in "${first_lane[@]}" "${second_lane[@]}"; do
  [ -x "$root/tools/$name.sh" ] || continue
  listed="$(CALENDAR_LIST_PACKAGES=1 "$root/tools/$name.sh")" || exit 1
  mapfile -t -O "${#other_packages[@]}" other_packages <<<"$listed"
done
echo "=== installing what is missing of the suite's packages: ${suite_packages[*]}"
install_missing "${suite_packages[@]}" || exit 1
echo "=== installed in $((SECONDS - started)) s"
# Every program a stage runs comes from a package that stage installs, so
# that a package left out of a list fails here too, not only on a new machine.
# The suite's are checked now, each other stage's before it runs.
if ! check_programs suite "${suite_packages[@]}"; then
  echo "=== the suite runs a program that none of its packages provides (above)"
  echo "0 passed, 1 failed"
  exit 1
fi
echo "=== every program of the suite comes from its packages"
{
  {
    echo "=== installing what is missing of the other stages' packages:" \
      "$(printf '%s\n' "${other_packages[@]}" | sort -u | tr '\n' ' ')"
    begun=$SECONDS
    install_missing $(printf '%s\n' "${other_packages[@]}" | sort -u)
    status=$?
    echo "=== installed in $((SECONDS - begun)) s (exit status $status)"
  } >"$logs/install.log" 2>&1
  { flock 9; cat "$logs/install.log"; } 9>"$logs/.output"
  echo "$status" >"$logs/install.status"
} &

lane "${first_lane[@]}" &
lane "${second_lane[@]}" &
wait

passed=0
failed=0
echo
for name in "${first_lane[@]}" "${second_lane[@]}"; do
  outcome=failed seconds=0
  [ -f "$logs/$name.result" ] && read -r outcome seconds <"$logs/$name.result"
  printf '%-18s %-7s %4d s\n' "$name" "$outcome" "$seconds"
  if [ "$outcome" = passed ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
done
echo "total $((SECONDS - started)) s"
for name in "${first_lane[@]}" "${second_lane[@]}"; do
  grep -q '^passed' "$logs/$name.result" 2>/dev/null || echo "failed stage: $name"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
