# Sourced by run.sh and test.sh: installs the Debian packages the build needs, but only
# when one of them is missing, so a machine that has them all never calls apt-get.
vellumar_packages=(
  cmake ninja-build g++ pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev zlib1g-dev libcurl4-openssl-dev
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
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq || true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

vellumar_install_missing "${vellumar_packages[@]}"
vellumar_generator=()
command -v ninja >/dev/null 2>&1 && vellumar_generator=(-G Ninja)
vellumar_jobs=$(nproc 2>/dev/null || echo 2)
