# Sourced by run.sh, test.sh and the developer tools: installs the Debian packages that
# building and playing the game need, but only when one of them is missing, so a machine that
# has them all never calls apt-get (and a script that another one starts, as run.sh starts
# tools/make-content, does not look again). Also sets the generator, the number of build
# jobs, a timer for the steps and the one-line progress of a long step.

# Building the game and its content, and playing it: what ./run.sh installs.
vellumar_packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libx11-dev libpng-dev zlib1g-dev libcurl4-openssl-dev
  libvorbis-dev libogg-dev libfreetype-dev fonts-dejavu-core
)
# What the tests, the benchmarks and the developer tools add (./test.sh installs them):
# GoogleTest, Google Benchmark, clang for the fuzz targets, lld (links a sanitizer build of a
# test program in a third of the time), ccache (rebuilds after a change in moments) and
# python3 (tools/bench-report).
vellumar_test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev lld ccache python3
)

vellumar_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Installs those of the given packages that are missing. The packages found installed are
# remembered in VELLUMAR_PACKAGES_FOUND, which the scripts this one starts inherit.
vellumar_install_missing() {
  local wanted=() p
  for p in "$@"; do
    case " ${VELLUMAR_PACKAGES_FOUND:-} " in *" $p "*) ;; *) wanted+=("$p") ;; esac
  done
  [ ${#wanted[@]} -eq 0 ] && return 0
  # One query for all of them: the installed ones answer "install ok installed". dpkg-query
  # fails when it has never heard of one of them, as on a fresh machine: that one is missing.
  local installed missing=()
  installed=" $({ dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null || true; } |
    awk '$NF == "installed" && $(NF-1) == "ok" {print $1}' | tr '\n' ' ') "
  for p in "${wanted[@]}"; do
    case "$installed" in *" $p "*) ;; *) missing+=("$p") ;; esac
  done
  if [ ${#missing[@]} -gt 0 ]; then
    # The package manager's progress runs to hundreds of lines: it goes to a log, and the
    # screen shows one line (and the log's end when the install fails).
    local log="$vellumar_root/build/setup.log"
    mkdir -p "$(dirname "$log")"
    echo "Installing missing packages (apt-get's output goes to build/setup.log): ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq >"$log" 2>&1 || true
    if ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >>"$log" 2>&1; then
      tail -n 30 "$log"
      echo "apt-get could not install the packages; its whole output is in $log" >&2
      return 1
    fi
  fi
  export VELLUMAR_PACKAGES_FOUND="${VELLUMAR_PACKAGES_FOUND:-} ${wanted[*]}"
}

# The processor time (user and system, in clock ticks) of the processes this shell has
# started and seen end so far, from the kernel's account of it (/proc/PID/stat, fields 16
# and 17); $$ is this shell even inside $( ).
vellumar_cpu_ticks() {
  local stat
  stat=$(cat "/proc/$$/stat" 2>/dev/null) || { echo 0; return; }
  set -- ${stat##*) }
  echo $((${14} + ${15}))
}
vellumar_ticks_per_second=$(getconf CLK_TCK 2>/dev/null || echo 100)

# Runs a command and says how long it took, and the processor time its processes took
# ("== LABEL: N s (CPU M s)": on a busy machine the first grows, the second hardly); with
# VELLUMAR_TIMINGS set (as .ci/run does) the line is also appended to that file, for the
# summary at the end.
vellumar_timed() {
  local label="$1"
  shift
  local start=$SECONDS status=0 cpu
  cpu=$(vellumar_cpu_ticks)
  "$@" || status=$?
  local line
  line=$(printf '%-40s %5d s  (CPU %6d s)' "$label" $((SECONDS - start)) $((($(vellumar_cpu_ticks) - cpu) / vellumar_ticks_per_second)))
  echo "== $line"
  [ -n "${VELLUMAR_TIMINGS:-}" ] && echo "$line" >>"$VELLUMAR_TIMINGS"
  return $status
}

# The progress of a long step on one line that is rewritten in place; on a screen only (a
# log or a pipe gets the last state alone, from vellumar_progress_end).
vellumar_progress() {
  [ -t 1 ] && printf '\r\033[K%s' "$1"
  return 0
}
vellumar_progress_end() {
  if [ -t 1 ]; then printf '\r\033[K%s\n' "$1"; else printf '%s\n' "$1"; fi
}

# vellumar_build LABEL LOG CMAKE-BUILD-ARGUMENTS...: runs cmake --build with its output
# appended to LOG, showing "LABEL: N of M files compiled (log: LOG)" as it goes (ninja's steps
# done and to do); after a failure, the end of the log.
vellumar_build() {
  local label="$1" log="$2"
  shift 2
  local shown="${log#"$vellumar_root"/}" status=1 line count=""
  : >>"$log"
  vellumar_progress "$label: starting (log: $shown)"
  while IFS= read -r line; do
    if [[ "$line" =~ ^vellumar-build-status\ ([0-9]+)$ ]]; then
      status="${BASH_REMATCH[1]}"
      continue
    fi
    printf '%s\n' "$line" >>"$log"
    # ninja's step 0 is its re-check of the folders' sources, out of a count of its own.
    if [[ "$line" =~ ^\[([1-9][0-9]*)/([0-9]+)\]\  ]]; then
      count="${BASH_REMATCH[1]} of ${BASH_REMATCH[2]}"
      vellumar_progress "$label: $count files compiled (log: $shown)"
    fi
  done < <(cmake --build "$@" 2>&1; echo "vellumar-build-status $?")
  # Reaped here, so its processor time counts to this step (vellumar_timed).
  wait "$!" 2>/dev/null || true
  if [ "$status" -ne 0 ]; then
    vellumar_progress_end "$label: failed (log: $shown)"
    tail -n 60 "$log"
    return 1
  fi
  if [ -n "$count" ]; then
    vellumar_progress_end "$label: $count files compiled (log: $shown)"
  else
    vellumar_progress_end "$label: up to date (log: $shown)"
  fi
}

vellumar_install_missing "${vellumar_packages[@]}"
vellumar_generator=()
command -v ninja >/dev/null 2>&1 && vellumar_generator=(-G Ninja)
# VELLUMAR_JOBS limits the build on a machine shared with others.
vellumar_jobs=${VELLUMAR_JOBS:-$(nproc 2>/dev/null || echo 2)}
