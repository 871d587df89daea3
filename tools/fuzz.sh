#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build/fuzz) and runs each for N seconds (default
# 60), as many at once as there are build jobs, starting from its committed corpus
# (tests/fuzz/corpus/<target>/, read only; new inputs go to build/fuzz/corpus/<target>/). A
# crash leaves its input in build/fuzz/findings/<target>/ and fails the run: fix the reader,
# then keep the input in tests/fuzz/crashes/<target>/, where the replay test (tests_fuzz)
# runs it in every test run.
#   tools/fuzz.sh [seconds] [target...]
#   tools/fuzz.sh --build-only      builds them and runs none
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
source scripts/setup.sh
vellumar_install_missing "${vellumar_test_packages[@]}"

build_only=""
[ "${1:-}" = "--build-only" ] && build_only=1
seconds="${1:-60}"
shift || true
build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${vellumar_generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELLUMAR_FUZZ=ON -DVELLUMAR_SANITIZE=ON -DVELLUMAR_BENCH=OFF -DVELLUMAR_TOOLS=OFF >/dev/null
cmake --build "$build" --target fuzz_all -j "$vellumar_jobs"
[ -n "$build_only" ] && exit 0

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$root"/tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Each target runs for its own N seconds on a processor of its own: as many at once as there
# are build jobs, so a run of all of them takes N seconds a round, not N a target.
fuzz_one() {
  local t="$1"
  local corpus="$build/corpus/$t" findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  local seeds=() dict=()
  [ -d "$root/tests/fuzz/corpus/$t" ] && seeds=("$root/tests/fuzz/corpus/$t")
  [ -f "$root/tests/fuzz/$t.dict" ] && dict=(-dict="$root/tests/fuzz/$t.dict")
  "$build/tests/fuzz/$t" "$corpus" "${seeds[@]}" "${dict[@]}" -max_total_time="$seconds" \
    -artifact_prefix="$findings/" -print_final_stats=1 2>"$build/$t.log"
}
declare -A running=()  # process id -> target
failed=()
# Waits for one of the running targets and notes it when it failed.
reap_one() {
  local pid=""
  local status=0
  wait -n -p pid "${!running[@]}" || status=$?
  [ "$status" -ne 0 ] && failed+=("${running[$pid]}")
  unset "running[$pid]"
}
for t in "${targets[@]}"; do
  [ ${#running[@]} -ge "$vellumar_jobs" ] && reap_one
  fuzz_one "$t" &
  running[$!]="$t"
done
while [ ${#running[@]} -gt 0 ]; do reap_one; done

# The targets' results in their order, whatever order they ended in.
status=0
for t in "${targets[@]}"; do
  echo "== $t for ${seconds}s"
  if [[ " ${failed[*]} " == *" $t "* ]]; then
    echo "!! $t found a problem; see $build/$t.log and $build/findings/$t/"
    status=1
  fi
  grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$build/$t.log" | tail -1 || true
done
exit $status
