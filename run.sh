#!/usr/bin/env bash
# Builds the game (Release) and starts it. Options are passed on to the game; see README.md.
# File names in the options are read from the folder run.sh was started in.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$root/scripts/setup.sh"

build="$root/build/release"
log="$root/build/release.log"
mkdir -p "$root/build"
echo "Building the game (Release) in build/release; the compiler's output goes to build/release.log"
configure() {
  cmake -S "$root" -B "$build" "${vellumar_generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DVELLUMAR_TESTS=OFF -DVELLUMAR_BENCH=OFF -DVELLUMAR_TOOLS=OFF >"$log" 2>&1 || { cat "$log"; return 1; }
  cmake --build "$build" --target vellumar -j "$vellumar_jobs" >>"$log" 2>&1 || { tail -n 60 "$log"; return 1; }
}
vellumar_timed "content (tools/make-content, when stale)" "$root/tools/make-content" --if-stale
vellumar_timed "build (Release, the game)" configure
exec "$build/src/vellumar" --data "$root/data" "$@"
