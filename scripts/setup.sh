# Sourced by run.sh, test.sh and the developer tools: installs the Debian packages the build
# needs, but only when one of them is missing, so a machine that has them all never calls
# apt-get. Also sets the generator, the number of build jobs and a timer for the steps.
vellumar_packages=(
  cmake ninja-build g++ pkg-config ccache lld
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libx11-dev libpng-dev zlib1g-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libvorbis-dev libogg-dev fonts-dejavu-core
  clang libclang-rt-dev python3
)

vellumar_install_missing() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  # The package manager's progress runs to hundreds of lines: it goes to a log, and the
  # screen shows one line (and the log's end when the install fails).
  local log
  log="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/setup.log"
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
}

# Runs a command and says how long it took ("== LABEL: N s"); with VELLUMAR_TIMINGS set
# (as .ci/run does) the line is also appended to that file, for the summary at the end.
vellumar_timed() {
  local label="$1"
  shift
  local start=$SECONDS status=0
  "$@" || status=$?
  local line
  line=$(printf '%-40s %5d s' "$label" $((SECONDS - start)))
  echo "== $line"
  [ -n "${VELLUMAR_TIMINGS:-}" ] && echo "$line" >>"$VELLUMAR_TIMINGS"
  return $status
}

vellumar_install_missing "${vellumar_packages[@]}"
vellumar_generator=()
command -v ninja >/dev/null 2>&1 && vellumar_generator=(-G Ninja)
# VELLUMAR_JOBS limits the build on a machine shared with others.
vellumar_jobs=${VELLUMAR_JOBS:-$(nproc 2>/dev/null || echo 2)}
