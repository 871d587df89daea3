#!/usr/bin/env bash
# Builds everything (Debug, AddressSanitizer + UndefinedBehaviorSanitizer, warnings as
# errors) and runs every test with ctest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"
source scripts/setup.sh
vellumar_install_missing "${vellumar_test_packages[@]}"
# The windowed run's test plays the game in a virtual X server with real input events;
# where these cannot be installed it reports itself skipped, so the tests still run.
vellumar_install_missing xvfb xdotool >/dev/null 2>&1 ||
  echo "xvfb and xdotool could not be installed: the windowed run will be skipped"

build="$root/build/test"
log="$root/build/test.log"
build_all() {
  mkdir -p "$root/build"
  : >"$log"
  vellumar_progress "Building everything (Debug, sanitizers): configuring (log: build/test.log)"
  cmake -S "$root" -B "$build" "${vellumar_generator[@]}" -DCMAKE_BUILD_TYPE=Debug \
    -DVELLUMAR_SANITIZE=ON -DVELLUMAR_WERROR=ON >>"$log" 2>&1 ||
    { vellumar_progress_end "Building everything (Debug, sanitizers): configuring failed (log: build/test.log)"; tail -n 60 "$log"; return 1; }
  vellumar_build "Building everything (Debug, sanitizers)" "$log" "$build" -j "$vellumar_jobs"
}
vellumar_timed "content (tools/make-content, when stale)" tools/make-content --if-stale
vellumar_timed "build (Debug, sanitizers, everything)" build_all

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
# Each test carries its own time limit (tests/CMakeLists.txt: five minutes, the main road
# fifteen): a limit given here would override them all. The many short tests of the big
# programs run in shares of a process each, and their one-by-one copies (for `ctest -R Name`)
# are left out: every test runs once (vellumar_add_tests in tests/CMakeLists.txt).
vellumar_timed "tests (ctest)" ctest --test-dir "$build" --output-on-failure -j "$vellumar_jobs" -LE one-by-one
