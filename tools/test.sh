#!/usr/bin/env bash
# Builds and runs every test of the project on a Debian machine, installing
# what it needs: the suite, the suite under AddressSanitizer with
# UndefinedBehaviorSanitizer and under ThreadSanitizer, the Windows DLL with
# its host program, the suite on 32-bit x86 under emulation, the fuzzer and
# valgrind. Exits non-zero when any stage fails.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

packages=(build-essential cmake libgtest-dev googletest python3 pkg-config liberfa-dev)
source "$(dirname "${BASH_SOURCE[0]}")/install-missing.sh"
install_missing "${packages[@]}" || exit 1

passed=0
failed=0
failures=()

# stage NAME COMMAND...: runs one stage and keeps its outcome.
stage() {
  local name="$1"
  shift
  local started=$SECONDS
  echo "=== $name"
  if "$@"; then
    passed=$((passed + 1))
    echo "=== $name: passed in $((SECONDS - started)) s"
  else
    failed=$((failed + 1))
    failures+=("$name")
    echo "=== $name: FAILED after $((SECONDS - started)) s"
  fi
}

# suite BUILD_DIR CMAKE_ARGS...: configures, builds and runs ctest in one tree.
suite() {
  local dir="$root/$1"
  shift
  cmake -S "$root" -B "$dir" "$@" >/dev/null &&
    cmake --build "$dir" -j "$jobs" &&
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure
}

stage "suite" suite build-ci -DCMAKE_BUILD_TYPE=RelWithDebInfo
stage "suite under ASan+UBSan" suite build-ci-asan -DCMAKE_BUILD_TYPE=Debug -DCALENDAR_SANITIZE=address,undefined
stage "suite under TSan" suite build-ci-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALENDAR_SANITIZE=thread
for extra in test-windows test-i386 test-fuzz test-valgrind test-web; do
  if [ -x "$root/tools/$extra.sh" ]; then stage "$extra" "$root/tools/$extra.sh"; fi
done

echo
for name in "${failures[@]}"; do echo "failed stage: $name"; done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
