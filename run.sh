#!/usr/bin/env bash
# Builds the game (Release) and starts it. Options are passed on to the game; see README.md.
# File names in the options are read from the folder run.sh was started in.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$root/scripts/setup.sh"

build="$root/build/release"
log="$root/build/release.log"
build_game() {
  mkdir -p "$root/build"
  : >"$log"
  vellumar_progress "Building the game (Release): configuring (log: build/release.log)"
  cmake -S "$root" -B "$build" "${vellumar_generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DVELLUMAR_TESTS=OFF -DVELLUMAR_BENCH=OFF -DVELLUMAR_TOOLS=OFF >>"$log" 2>&1 ||
    { vellumar_progress_end "Building the game (Release): configuring failed (log: build/release.log)"; tail -n 60 "$log"; return 1; }
  vellumar_build "Building the game (Release)" "$log" "$build" --target vellumar -j "$vellumar_jobs"
}
vellumar_timed "content (tools/make-content, when stale)" "$root/tools/make-content" --if-stale
vellumar_timed "build (Release, the game)" build_game
exec "$build/src/vellumar" --data "$root/data" "$@"
