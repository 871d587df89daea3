#!/usr/bin/env bash
# Builds the game (Release) and starts it. Options are passed on to the game; see README.md.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"
source scripts/setup.sh

build="$root/build/release"
cmake -S "$root" -B "$build" "${vellumar_generator[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DVELLUMAR_TESTS=OFF -DVELLUMAR_BENCH=OFF -DVELLUMAR_TOOLS=OFF > "$build.log" 2>&1 \
  || { cat "$build.log"; exit 1; }
cmake --build "$build" --target vellumar -j "$vellumar_jobs" >> "$build.log" 2>&1 \
  || { tail -n 60 "$build.log"; exit 1; }
exec "$build/src/vellumar" --data "$root/data" "$@"
